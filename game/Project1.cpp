/*
 * Owns the two windows. Each is built at its first reference and kept for the program's life, and
 * start() builds Form1 that way.
 */
#include "Project1.h"

#include "AlienPicture.h"
#include "Form1.h"
#include "Form2.h"
#include "SaucerDrawing.h"

Project1::Project1(rt::WindowSystem& window_system, rt::Clock& clock)
    : rt::Program(window_system, clock)
    , m_alien_picture { assets::alien_jpeg(), assets::draw_saucer }
{
}

Project1::~Project1() = default;

void Project1::start()
{
    rt::Program::start(form1());
}

Form1& Project1::form1()
{
    if (!m_form1)
        m_form1 = std::make_unique<Form1>(*this, m_alien_picture);
    return *m_form1;
}

Form2& Project1::form2()
{
    if (!m_form2)
        m_form2 = std::make_unique<Form2>(*this);
    return *m_form2;
}
