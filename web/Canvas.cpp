/*
 * Carries a view's display list onto a page canvas with one page call per item. It keeps the size
 * and ratio of the last whole draw. A later partial draw then reuses that backing store and
 * repaints only the changed areas.
 */
#include "Canvas.h"

#include "DesignFont.h"
#include "PageBridge.h"
#include "PagePictures.h"

#include <iterator>
#include <utility>
#include <variant>

namespace {

int rgb_of(rt::Color color)
{
    // Packed as 0xRRGGBB: red 255, green 0, blue 128 gives 16711808.
    return color.red << 16 | color.green << 8 | color.blue;
}

// One call into the page for each item: a frame of the game window is some
// forty of them.
class ItemDrawer {
public:
    explicit ItemDrawer(double ratio)
        : m_ratio(ratio)
    {
    }

    void operator()(view::Fill const& fill) const
    {
        page::fill_rect(fill.area.left, fill.area.top, fill.area.width, fill.area.height, rgb_of(fill.color));
    }

    void operator()(view::Ellipse const& ellipse) const
    {
        page::fill_ellipse(ellipse.centre_x, ellipse.centre_y, ellipse.radius_x, ellipse.radius_y, rgb_of(ellipse.fill),
            ellipse.outline);
    }

    void operator()(view::Text const& text) const
    {
        page::draw_text(text.box.left, text.box.top, text.box.width, text.box.height, *text.text,
            view::css_font_families(text.font->face), text.pixel_size);
    }

    void operator()(view::PictureItem const& picture) const
    {
        // The picture is chosen for the drawer's ratio, the one the list was made at.
        auto const image = PagePictures::at_ratio(*picture.picture, m_ratio);
        page::draw_picture(
            image.jpeg, image.side, picture.box.left, picture.box.top, picture.box.width, picture.box.height);
    }

private:
    double m_ratio;
};
}

Canvas::Canvas(std::string element_id)
    : m_element_id(std::move(element_id))
{
}

double Canvas::drawing_ratio() const
{
    return page::drawing_ratio(m_element_id);
}

void Canvas::resize(view::PixelRect const& device, double ratio) const
{
    page::begin_frame(m_element_id, device.width, device.height, ratio);
}

void Canvas::draw(view::DisplayList const& list, view::PixelRect const& device, double ratio)
{
    resize(device, ratio);
    // Recorded so painted_at can tell whether a later draw_within may keep this backing store.
    m_painted = { device, ratio };
    ItemDrawer const drawer(ratio);
    for (auto const& item : list)
        std::visit(drawer, item);
}

bool Canvas::painted_at(view::PixelRect const& device, double ratio) const
{
    return m_painted && m_painted->device == device && m_painted->ratio == ratio;
}

void Canvas::draw_within(view::DisplayList const& list, std::vector<view::PixelRect> const& areas, double ratio) const
{
    // Nothing is drawn before a first whole draw, or for an empty list.
    if (list.empty() || !m_painted)
        return;
    // The frame restarts at the size and ratio of the last whole draw, not at a new one.
    page::begin_frame(m_element_id, m_painted->device.width, m_painted->device.height, m_painted->ratio);
    ItemDrawer const drawer(ratio);
    // The window's face comes first, and covers only the areas.
    auto const& face = std::get<view::Fill>(list.front());
    for (auto const& area : areas)
        drawer(view::Fill { area, face.color });
    // The face item itself is skipped; the rest are drawn in list order over the patches.
    for (auto item = std::next(list.begin()); item != list.end(); ++item)
        std::visit(drawer, *item);
}

void Canvas::describe(std::string const& text, std::string const& reading) const
{
    page::describe(text, reading);
}
