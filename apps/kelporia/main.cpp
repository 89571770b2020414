/*
 * Starts the windowed game, giving Application::Main the class registration, the window factory
 * and the start-up scene rule.
 */
#include "apps/kelporia/GameModules.h"
#include "engine/app/Application.h"
#include "engine/render/gl/GlWindow.h"

int main(int argc, char** argv) {
    return Engine::Application::Main(argc, argv, &Orvane::Kelporia::RegisterGameModules, &Engine::Gl::GlWindow::Create,
                                     &Orvane::Kelporia::StartUpSceneFor);
}
