/*
 * Loads TrueType files through stb_truetype and answers glyph and line metrics in ems. Load shares
 * fonts by path through a cache guarded by one mutex, and Default builds on it for the path set
 * last. A font that could not be parsed has no impl_, and each metric query then takes its
 * fallback branch. Otherwise glyph indices, advances and kerning are computed on first use and
 * remembered in the font.
 */
#include "engine/ui/Font.h"

#include <fstream>
#include <mutex>

#include "engine/core/Debug.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wcast-qual"
#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>
#pragma GCC diagnostic pop

namespace Engine {
namespace {

std::string& DefaultPathStorage() {
    static std::string path = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    return path;
}

std::mutex& CacheMutex() {
    static std::mutex m;
    return m;
}

// Weak pointers, so the cache does not keep a font alive; an expired entry is replaced at the next
// Load of its path.
std::unordered_map<std::string, std::weak_ptr<Font>>& Cache() {
    static std::unordered_map<std::string, std::weak_ptr<Font>> cache;
    return cache;
}

// Fallback metrics: a plain box font, wide enough that layouts stay sensible.
constexpr float kFallbackAdvance = 0.6f;
constexpr float kFallbackSpace = 0.3f;

}  // namespace

struct Font::Impl {
    stbtt_fontinfo info{};
};

// An early return leaves impl_ null and the default metrics of the class in place. stb_truetype
// keeps a pointer into data_, so the bytes must stay unchanged for as long as impl_ is in use.
Font::Font(std::string path, std::vector<unsigned char> data) : path_(std::move(path)), data_(std::move(data)) {
    if (data_.empty()) return;
    auto impl = std::make_unique<Impl>();
    const int offset = stbtt_GetFontOffsetForIndex(data_.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&impl->info, data_.data(), offset)) return;
    int unitsAscent = 0, unitsDescent = 0, unitsGap = 0;
    stbtt_GetFontVMetrics(&impl->info, &unitsAscent, &unitsDescent, &unitsGap);
    // Scale for one pixel of em, so every metric below is in ems.
    emScale_ = stbtt_ScaleForMappingEmToPixels(&impl->info, 1.0f);
    // In a font with 2048 units to the em the scale is 1/2048, so an ascent of 1536 units becomes
    // 0.75.
    ascent_ = static_cast<float>(unitsAscent) * emScale_;
    descent_ = static_cast<float>(unitsDescent) * emScale_;
    lineGap_ = static_cast<float>(unitsGap) * emScale_;
    impl_ = std::move(impl);
    loaded_ = true;
}

// Defined here because unique_ptr needs the complete Impl to delete it.
Font::~Font() = default;

std::shared_ptr<Font> Font::Load(const std::string& path) {
    // Held while the file is read, so two threads asking for the same path do not both load it.
    std::lock_guard lock(CacheMutex());
    auto& cache = Cache();
    if (auto it = cache.find(path); it != cache.end())
        if (auto f = it->second.lock()) return f;
    std::vector<unsigned char> bytes;
    // Opened at the end, so that tellg gives the file's size.
    if (std::ifstream in(path, std::ios::binary | std::ios::ate); in) {
        const std::streamoff size = in.tellg();
        if (size > 0) {
            bytes.resize(static_cast<std::size_t>(size));
            in.seekg(0);
            if (!in.read(reinterpret_cast<char*>(bytes.data()), size)) bytes.clear();
        }
    }
    // The constructor is private, which std::make_shared could not call.
    auto font = std::shared_ptr<Font>(new Font(path, std::move(bytes)));
    if (!font->loaded_) {
        font->data_.clear();
        Debug::LogError("Font '{}' could not be read; texts use fallback metrics", path);
    }
    // A font that failed is cached too, so the error is not logged again while someone holds it.
    cache[path] = font;
    return font;
}

std::shared_ptr<Font> Font::Default() {
    // Kept for the whole run: every text without a font of its own shares it.
    static std::shared_ptr<Font> font;
    static std::string loadedPath;
    std::string path;
    {
        std::lock_guard lock(CacheMutex());
        path = DefaultPathStorage();
        if (font && loadedPath == path) return font;
    }
    // The lock above has to be released by now: Load takes the same mutex, which is not recursive,
    // and would deadlock.
    auto f = Load(path);
    std::lock_guard lock(CacheMutex());
    font = f;
    loadedPath = path;
    return font;
}

const std::string& Font::DefaultPath() { return DefaultPathStorage(); }

void Font::SetDefaultPath(std::string path) {
    std::lock_guard lock(CacheMutex());
    DefaultPathStorage() = std::move(path);
}

int Font::GlyphIndex(char32_t codepoint) const {
    // Without a font the code point serves as the glyph index, which is why Advance and GlyphBox
    // can compare a glyph with ' '.
    if (!impl_) return static_cast<int>(codepoint);
    auto it = glyphs_.find(codepoint);
    if (it != glyphs_.end()) return it->second;
    // A character the font lacks gives 0, the index of the missing-glyph shape, and that answer is
    // cached as well.
    int g = stbtt_FindGlyphIndex(&impl_->info, static_cast<int>(codepoint));
    glyphs_.emplace(codepoint, g);
    return g;
}

float Font::Advance(int glyph) const {
    if (!impl_) return glyph == ' ' ? kFallbackSpace : kFallbackAdvance;
    auto it = advances_.find(glyph);
    if (it != advances_.end()) return it->second;
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&impl_->info, glyph, &advance, &bearing);
    float a = static_cast<float>(advance) * emScale_;
    advances_.emplace(glyph, a);
    return a;
}

float Font::Kerning(int left, int right) const {
    if (!impl_ || left < 0 || right < 0) return 0.0f;
    // Left goes in the high 32 bits and right in the low ones, so the pairs (3, 5) and (5, 3) get
    // different keys.
    const std::uint64_t key = (static_cast<std::uint64_t>(static_cast<std::uint32_t>(left)) << 32) |
                              static_cast<std::uint32_t>(right);
    auto it = kerning_.find(key);
    if (it != kerning_.end()) return it->second;
    float k = static_cast<float>(stbtt_GetGlyphKernAdvance(&impl_->info, left, right)) * emScale_;
    kerning_.emplace(key, k);
    return k;
}

// On false, min and max are left as they were.
bool Font::GlyphBox(int glyph, Vector2& min, Vector2& max) const {
    if (!impl_) {
        if (glyph == ' ' || glyph == '\t') return false;
        // The box runs from 0.05 to 0.55 within an advance of 0.6, which leaves a gap of 0.1
        // between neighbours.
        min = {0.05f, 0.0f};
        max = {kFallbackAdvance - 0.05f, 0.7f};
        return true;
    }
    if (stbtt_IsGlyphEmpty(&impl_->info, glyph)) return false;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    if (!stbtt_GetGlyphBox(&impl_->info, glyph, &x0, &y0, &x1, &y1)) return false;
    min = Vector2{static_cast<float>(x0), static_cast<float>(y0)} * emScale_;
    max = Vector2{static_cast<float>(x1), static_cast<float>(y1)} * emScale_;
    return true;
}

}  // namespace Engine
