/*
 * Collects boxes as triangles or blockers and turns them into a Detour navigation mesh with a
 * query on it. Build runs the Recast stages in a fixed order, each reading the result of the one
 * before: height field, compact field, regions, contours, polygons, detail mesh. Area numbers are
 * shifted for Recast on the way in and shifted back before Detour gets them. A failing stage ends
 * the build with null and a reason, and the owners on the stack free what was made so far.
 */
#include "engine/navigation/NavMeshData.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "engine/navigation/NavMeshAreas.h"

namespace Engine {

void NavMeshSourceGeometry::AddBlocker(const Vector3& c, const Vector3 axes[3], const Vector3& h) {
    Blocker b;
    // Footprint: the convex hull of the eight corners seen from above (a box's hull has at most
    // six corners; gift wrapping over eight points is plenty).
    std::vector<Vector2> pts;
    float minY = 1e30f, maxY = -1e30f;
    for (int i = 0; i < 8; ++i) {
        // The bits of i choose the corner: bit 0 the side along axes[0], bit 1 along axes[1], bit
        // 2 along axes[2]. So i = 5 is +x, -y, +z.
        Vector3 p = c + axes[0] * (i & 1 ? h.x : -h.x) + axes[1] * (i & 2 ? h.y : -h.y) + axes[2] * (i & 4 ? h.z : -h.z);
        pts.push_back({p.x, p.z});
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    // The leftmost point, with the lowest z on a tie, is sure to be a hull corner, so the walk can
    // start there.
    std::size_t start = 0;
    for (std::size_t i = 1; i < pts.size(); ++i)
        if (pts[i].x < pts[start].x || (pts[i].x == pts[start].x && pts[i].y < pts[start].y)) start = i;
    std::vector<Vector2> hull;
    std::size_t cur = start;
    do {
        hull.push_back(pts[cur]);
        std::size_t next = (cur + 1) % pts.size();
        for (std::size_t i = 0; i < pts.size(); ++i) {
            Vector2 a = pts[next] - pts[cur], d = pts[i] - pts[cur];
            float cross = a.x * d.y - a.y * d.x;
            // A negative cross product means point i lies to the right of the current edge, so it
            // is the better next corner. On a tie the farther point wins, which skips points along
            // an edge and also the twin of a corner: in an upright box, top and bottom corners
            // share the same x and z.
            if (cross < 0 || (cross == 0 && glm::length(d) > glm::length(a))) next = i;
        }
        cur = next;
    } while (cur != start && hull.size() <= pts.size());
    // Recast wants x, y, z triples but takes the height range separately, so y is just filled with
    // 0.
    for (auto& q : hull) b.footprint.insert(b.footprint.end(), {q.x, 0.0f, q.y});
    // The half-metre margin also catches ground just below or above the box: one from y = 0 to 1
    // blocks from -0.5 to 1.5.
    b.minY = minY - 0.5f;
    b.maxY = maxY + 0.5f;
    blockers.push_back(std::move(b));
}

void NavMeshSourceGeometry::AddBox(const Vector3& c, const Vector3 axes[3], const Vector3& h, int area) {
    // A blocker adds no triangles and does not widen the bounds; Build cuts it out of the ground
    // later.
    if (area == NavMeshAreas::NotWalkable) {
        AddBlocker(c, axes, h);
        return;
    }
    // Face indices count from this box's first corner: with 8 vertices already stored, face {2, 6,
    // 7} becomes {10, 14, 15}.
    const int base = static_cast<int>(vertices.size() / 3);
    for (int i = 0; i < 8; ++i) {
        Vector3 p = c + axes[0] * (i & 1 ? h.x : -h.x) + axes[1] * (i & 2 ? h.y : -h.y) + axes[2] * (i & 4 ? h.z : -h.z);
        vertices.insert(vertices.end(), {p.x, p.y, p.z});
        // The first corner of the first box sets the bounds, so no unset value enters the min and
        // max. Triangles are added only after this loop, hence the test on i as well.
        if (triangles.empty() && i == 0) {
            boundsMin = boundsMax = p;
        } else {
            boundsMin = glm::min(boundsMin, p);
            boundsMax = glm::max(boundsMax, p);
        }
    }
    // Faces wound counter-clockwise seen from outside (Recast takes the upward normal of the top).
    static const int faces[12][3] = {{2, 6, 7}, {2, 7, 3}, {0, 1, 5}, {0, 5, 4}, {0, 4, 6}, {0, 6, 2},
                                     {1, 3, 7}, {1, 7, 5}, {0, 2, 3}, {0, 3, 1}, {4, 5, 7}, {4, 7, 6}};
    for (auto& f : faces) {
        triangles.insert(triangles.end(), {base + f[0], base + f[1], base + f[2]});
        // One area per triangle, in triangle order: Build looks areas up by triangle index.
        areas.push_back(static_cast<unsigned char>(area));
    }
}

NavMeshData::~NavMeshData() {
    // The query points into the mesh, so it goes first. Both calls accept null, which a build that
    // failed halfway relies on.
    dtFreeNavMeshQuery(query_);
    dtFreeNavMesh(mesh_);
}

namespace {

// Owns the intermediate Recast objects, so each early return in Build frees them; members not yet
// allocated stay null, which the free functions accept.
struct RecastScratch {
    rcContext ctx{false};
    rcHeightfield* solid = nullptr;
    rcCompactHeightfield* chf = nullptr;
    rcContourSet* cset = nullptr;
    rcPolyMesh* pmesh = nullptr;
    rcPolyMeshDetail* dmesh = nullptr;
    ~RecastScratch() {
        rcFreeHeightField(solid);
        rcFreeCompactHeightfield(chf);
        rcFreeContourSet(cset);
        rcFreePolyMesh(pmesh);
        rcFreePolyMeshDetail(dmesh);
    }
};

// Recast's walkable area id for our area numbers: 0 is Recast's "null" (not walkable).
unsigned char RecastArea(unsigned char area) {
    if (area == NavMeshAreas::NotWalkable) return RC_NULL_AREA;
    // Walkable (0) becomes 1 and Jump (2) becomes 3, so no walkable area collides with the null
    // id.
    return static_cast<unsigned char>(area + 1);
}

}  // namespace

std::unique_ptr<NavMeshData> NavMeshData::Build(const NavMeshSourceGeometry& geo, const NavMeshBuildSettings& s,
                                                std::string* error) {
    auto fail = [&](const char* what) -> std::unique_ptr<NavMeshData> {
        if (error) *error = what;
        return nullptr;
    };
    if (geo.empty()) return fail("no walkable geometry");
    RecastScratch r;
    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentMaxSlope;
    // Metres become whole cells, rounded to the cautious side: clearance and radius up, climb
    // down. With the defaults, height is 2.0 / 0.2 = 10 cells, climb 0.4 / 0.2 = 2, and radius 0.4
    // / 0.25 = 1.6, so 2 cells or 0.5 m.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(s.maxEdgeLength / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    // Square metres become a cell count: 2.0 / (0.25 * 0.25) = 32, and regions below 128 cells may
    // be merged into neighbours.
    cfg.minRegionArea = static_cast<int>(s.minRegionArea / (cfg.cs * cfg.cs));
    cfg.mergeRegionArea = cfg.minRegionArea * 4;
    cfg.maxVertsPerPoly = 6;
    cfg.detailSampleDist = cfg.cs * 6.0f;
    cfg.detailSampleMaxError = cfg.ch;
    float bmin[3] = {geo.boundsMin.x, geo.boundsMin.y, geo.boundsMin.z};
    float bmax[3] = {geo.boundsMax.x, geo.boundsMax.y + s.agentHeight, geo.boundsMax.z};
    rcVcopy(cfg.bmin, bmin);
    rcVcopy(cfg.bmax, bmax);
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    // Caps the grid and its memory: 4096 by 4096 cells just passes, which is 1024 m a side with
    // 0.25 m cells.
    if (cfg.width <= 0 || cfg.height <= 0 || static_cast<long>(cfg.width) * cfg.height > 16L * 1024 * 1024)
        return fail("the walkable area is empty or too large");

    const int nverts = static_cast<int>(geo.vertices.size() / 3);
    const int ntris = static_cast<int>(geo.triangles.size() / 3);
    r.solid = rcAllocHeightfield();
    if (!r.solid || !rcCreateHeightfield(&r.ctx, *r.solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        return fail("out of memory for the height field");

    // Walkable by slope first, then the areas of the sources (a "Not Walkable" source blanks
    // what it covers because its spans win when they are the top ones).
    std::vector<unsigned char> areas(static_cast<std::size_t>(ntris), 0);
    rcMarkWalkableTriangles(&r.ctx, cfg.walkableSlopeAngle, geo.vertices.data(), nverts, geo.triangles.data(), ntris,
                            areas.data());
    // Triangles too steep to walk on are still null from the slope pass and stay so; the others
    // get their source's area, e.g. 3 for Jump.
    for (int i = 0; i < ntris; ++i) {
        unsigned char a = RecastArea(geo.areas[static_cast<std::size_t>(i)]);
        if (a == RC_NULL_AREA)
            areas[static_cast<std::size_t>(i)] = RC_NULL_AREA;
        else if (areas[static_cast<std::size_t>(i)] != RC_NULL_AREA)
            areas[static_cast<std::size_t>(i)] = a;
    }
    if (!rcRasterizeTriangles(&r.ctx, geo.vertices.data(), nverts, geo.triangles.data(), areas.data(), ntris, *r.solid,
                              cfg.walkableClimb))
        return fail("rasterisation failed");
    // This filter can make spans walkable again, so it runs before the ledge filter, whose result
    // it would otherwise undo.
    rcFilterLowHangingWalkableObstacles(&r.ctx, cfg.walkableClimb, *r.solid);
    rcFilterLedgeSpans(&r.ctx, cfg.walkableHeight, cfg.walkableClimb, *r.solid);
    rcFilterWalkableLowHeightSpans(&r.ctx, cfg.walkableHeight, *r.solid);

    r.chf = rcAllocCompactHeightfield();
    if (!r.chf || !rcBuildCompactHeightfield(&r.ctx, cfg.walkableHeight, cfg.walkableClimb, *r.solid, *r.chf))
        return fail("compaction failed");
    // Blocked before the erosion, so that the agent's radius is also kept clear around blockers.
    // The regions in turn need the distance field.
    for (auto& b : geo.blockers)
        rcMarkConvexPolyArea(&r.ctx, b.footprint.data(), static_cast<int>(b.footprint.size() / 3), b.minY, b.maxY,
                             RC_NULL_AREA, *r.chf);
    if (!rcErodeWalkableArea(&r.ctx, cfg.walkableRadius, *r.chf)) return fail("erosion failed");
    if (!rcBuildDistanceField(&r.ctx, *r.chf)) return fail("distance field failed");
    if (!rcBuildRegions(&r.ctx, *r.chf, 0, cfg.minRegionArea, cfg.mergeRegionArea)) return fail("regions failed");
    r.cset = rcAllocContourSet();
    if (!r.cset || !rcBuildContours(&r.ctx, *r.chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *r.cset))
        return fail("contours failed");
    r.pmesh = rcAllocPolyMesh();
    if (!r.pmesh || !rcBuildPolyMesh(&r.ctx, *r.cset, cfg.maxVertsPerPoly, *r.pmesh)) return fail("polygons failed");
    r.dmesh = rcAllocPolyMeshDetail();
    if (!r.dmesh ||
        !rcBuildPolyMeshDetail(&r.ctx, *r.pmesh, *r.chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *r.dmesh))
        return fail("detail mesh failed");
    // The stages can all succeed and leave nothing, for instance when erosion eats up a strip
    // narrower than twice the agent's radius.
    if (r.pmesh->npolys == 0) return fail("no walkable polygons");

    // Areas back to ours; one flag bit per area so agents filter by an area mask.
    for (int i = 0; i < r.pmesh->npolys; ++i) {
        unsigned char a = r.pmesh->areas[i];
        unsigned char ours = a == RC_WALKABLE_AREA ? 0 : static_cast<unsigned char>(a - 1);
        if (a == RC_WALKABLE_AREA) ours = NavMeshAreas::Walkable;
        r.pmesh->areas[i] = ours;
        // Jump comes back as 3 - 1 = 2 and gets flag 1 << 2 = 4. Flags are 16 bits wide, so area
        // numbers must stay below 16.
        r.pmesh->flags[i] = static_cast<unsigned short>(1u << ours);
    }

    dtNavMeshCreateParams p{};
    p.verts = r.pmesh->verts;
    p.vertCount = r.pmesh->nverts;
    p.polys = r.pmesh->polys;
    p.polyAreas = r.pmesh->areas;
    p.polyFlags = r.pmesh->flags;
    p.polyCount = r.pmesh->npolys;
    p.nvp = r.pmesh->nvp;
    p.detailMeshes = r.dmesh->meshes;
    p.detailVerts = r.dmesh->verts;
    p.detailVertsCount = r.dmesh->nverts;
    p.detailTris = r.dmesh->tris;
    p.detailTriCount = r.dmesh->ntris;
    // Detour takes these three in metres, unlike the cell counts in cfg.
    p.walkableHeight = s.agentHeight;
    p.walkableRadius = s.agentRadius;
    p.walkableClimb = s.agentMaxClimb;
    rcVcopy(p.bmin, r.pmesh->bmin);
    rcVcopy(p.bmax, r.pmesh->bmax);
    p.cs = cfg.cs;
    p.ch = cfg.ch;
    p.buildBvTree = true;
    unsigned char* navData = nullptr;
    int navDataSize = 0;
    if (!dtCreateNavMeshData(&p, &navData, &navDataSize)) return fail("navigation data failed");

    auto out = std::unique_ptr<NavMeshData>(new NavMeshData());
    out->mesh_ = dtAllocNavMesh();
    // navData belongs to this function until init succeeds; the flag then makes the mesh free it.
    // So it is freed by hand only on this failing path, and not when the query fails below, where
    // out's destructor frees the mesh and the data with it.
    if (!out->mesh_ || dtStatusFailed(out->mesh_->init(navData, navDataSize, DT_TILE_FREE_DATA))) {
        dtFree(navData);
        return fail("navigation mesh init failed");
    }
    out->query_ = dtAllocNavMeshQuery();
    if (!out->query_ || dtStatusFailed(out->query_->init(out->mesh_, 2048))) return fail("navigation query init failed");
    out->polygons_ = r.pmesh->npolys;
    return out;
}

}  // namespace Engine
