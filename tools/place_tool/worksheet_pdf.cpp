// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Lays the worksheet's pages out and draws them on a cairo PDF surface held in memory.
#include "tools/place_tool/worksheet_pdf.h"

#include "tools/place_tool/worksheet_fonts.h"
#include "tools/place_tool/worksheet_layout.h"

#include <algorithm>
#include <cairo-pdf.h>

namespace {

// Turns the asked places into a finished PDF in memory: the map page, any further pages of writing
// lines, then the answers. MakeWorksheet checks the fonts, opens a cairo surface that streams into
// the document's string, and has Pages draw on it once from front to back. Pages takes all page
// breaks from the layout worked out in its constructor, so the total is known before the first
// footer is drawn. Its helpers share one context and one page number, which makes the order of the
// calls matter.
constexpr char kTitle[] = "Blinde kaart van Nederland";
constexpr char kAnswersTitle[] = "Antwoorden";
constexpr char kContinued[] = " (vervolg)";
constexpr char kTask[] = "Schrijf bij elk nummer de naam van de plaats";
constexpr char kCredit[] = "Kaart: \u00A9 OpenStreetMap-bijdragers, ODbL";

constexpr double kTitleBaseline = 62;
constexpr double kTitleSize = 20;
constexpr double kContinuedTitleSize = 14;
constexpr double kTaskBaseline = 80;
constexpr double kTextSize = 10;
constexpr double kGameNameSize = 7.5;
constexpr double kSmallSize = 7;
constexpr double kFooterBaseline = 818;
constexpr double kNameLabelLeft = 360; // "Naam", with a line after it to the right margin

constexpr double kContentWidth = kPageWidth - 2 * kPageMargin;
constexpr double kColumnWidth = kContentWidth / kColumns;
constexpr double kNumberRight = 20; // from the column's left: where the numbers end
constexpr double kEntryLeft = 26;   // where the writing line or the name begins
constexpr double kLineEndGap = 14;  // between a writing line's end and the next column
constexpr double kAnswerEndGap = 6; // the least room between an answer and the next column
constexpr double kGameNameGap = 4;  // between a place's name on the map and its game name

constexpr double kInk = 0.0;
constexpr double kSoftInk = 0.35;
constexpr double kLineGrey = 0.45;

enum class Align { Left, Right };

// Cairo hands over the PDF in pieces, in order, and calls this for each; the closure is the string
// that gathers them.
cairo_status_t Append(void* closure, const unsigned char* data, unsigned int length)
{
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

// Changes ASCII letters only. The bytes of accented letters in UTF-8 lie outside a to z and pass
// through unchanged, so é and É still count as different.
std::string Capitals(std::string text)
{
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return text;
}

// Whether the game name tells more than the name on the map does: not when the two differ in case only.
bool GameNameTellsMore(const AskedPlace& place) { return Capitals(place.mapName) != Capitals(place.name); }

// "op blad 2", "op blad 2 en 3", "op blad 2 tot en met 4".
std::string OnPages(int first, int last)
{
    return "op blad " + std::to_string(first) +
           (last == first ? "" : (last == first + 1 ? " en " : " tot en met ") + std::to_string(last));
}

// Good for one Draw, since the page number is not set back afterwards. It keeps a view of the
// places and a reference to the style, so both must outlive it.
class Pages {
public:
    Pages(std::span<const AskedPlace> places, const WorksheetStyle& style)
        : m_places(places), m_style(style), m_layout(LayOutWorksheet(static_cast<int>(places.size())))
    {
    }

    int Count() const { return m_layout.Pages(); }

    void Draw(cairo_t* cr)
    {
        m_cr = cr;
        const MapFrame& map = m_layout.map;
        Header(kTitle, kTitleSize);
        // Without lines on page 1 the task says where they are: 200 places take two pages of 100
        // lines, so it ends in "op blad 2 en 3.".
        const std::string task = m_layout.pageOneLines > 0
                                     ? std::string(kTask) + "."
                                     : std::string(kTask) + " " + OnPages(2, m_layout.WritingPages()) + ".";
        Text(FontWeight::Regular, 9.5, kPageMargin, kTaskBaseline, task, Align::Left, kSoftInk);
        DrawMap(cr, m_places, map, m_style.palette);
        Text(FontWeight::Regular, kSmallSize, map.Right(), map.Bottom() + kCreditBelowMap, kCredit, Align::Right,
             kSoftInk);
        std::span<const AskedPlace> rest = m_places;
        WritingRows(Take(rest, m_layout.pageOneLines), m_layout.pageOneFirstRow);
        for (const int lines : m_layout.linePages) {
            NextPage();
            Header(std::string(kTitle) + kContinued, kContinuedTitleSize);
            WritingRows(Take(rest, lines), kFirstRow);
        }
        // The answers run through the same places again from the first.
        rest = m_places;
        for (std::size_t page = 0; page < m_layout.answerPages.size(); ++page) {
            NextPage();
            Text(FontWeight::Bold, page == 0 ? kTitleSize : kContinuedTitleSize, kPageMargin, kTitleBaseline,
                 page == 0 ? std::string(kAnswersTitle) : std::string(kAnswersTitle) + kContinued);
            AnswerRows(Take(rest, m_layout.answerPages[page]));
        }
        // NextPage finishes only a page that another follows, so the last one gets its footer and
        // is emitted here.
        Footer();
        cairo_show_page(cr);
    }

private:
    // Cuts the next `count` places off the front of `rest`. The count may not exceed what is left;
    // the layout's page counts add up to the number of places.
    static std::span<const AskedPlace> Take(std::span<const AskedPlace>& rest, int count)
    {
        const std::span<const AskedPlace> taken = rest.first(static_cast<std::size_t>(count));
        rest = rest.subspan(taken.size());
        return taken;
    }

    double Width(FontWeight weight, double size, const std::string& text)
    {
        UseFont(m_cr, weight, size);
        cairo_text_extents_t extents;
        cairo_text_extents(m_cr, text.c_str(), &extents);
        return extents.x_advance;
    }

    // For right alignment `x` is where the text ends. Width also sets the font that
    // cairo_show_text then uses, so it must run first, even for left-aligned text. The returned
    // advance lets callers place what follows.
    double Text(FontWeight weight, double size, double x, double y, const std::string& text,
                Align align = Align::Left, double grey = kInk)
    {
        const double width = Width(weight, size, text);
        cairo_set_source_rgb(m_cr, grey, grey, grey);
        cairo_move_to(m_cr, align == Align::Right ? x - width : x, y);
        cairo_show_text(m_cr, text.c_str());
        return width;
    }

    void Line(double fromX, double toX, double y)
    {
        cairo_set_source_rgb(m_cr, kLineGrey, kLineGrey, kLineGrey);
        cairo_set_line_width(m_cr, 0.5);
        cairo_move_to(m_cr, fromX, y);
        cairo_line_to(m_cr, toX, y);
        cairo_stroke(m_cr);
    }

    // A worksheet page's title, with a line for the pupil's name at the right.
    void Header(const std::string& title, double size)
    {
        Text(FontWeight::Bold, size, kPageMargin, kTitleBaseline, title);
        const double label = Text(FontWeight::Regular, kTextSize, kNameLabelLeft, kTitleBaseline, "Naam");
        Line(kNameLabelLeft + label + 4, kPageWidth - kPageMargin, kTitleBaseline + 1);
    }

    void Footer()
    {
        // Answer pages come after all the writing pages, so the page number alone tells them
        // apart; only they carry the command that makes the sheet again.
        const bool answers = m_page > m_layout.WritingPages();
        std::string left = "Vendrimo \u00B7 versie " + m_style.version;
        if (answers && !m_style.remakeCommand.empty())
            left += " \u00B7 opnieuw te maken met: " + m_style.remakeCommand;
        Text(FontWeight::Regular, kSmallSize, kPageMargin, kFooterBaseline, left, Align::Left, kSoftInk);
        Text(FontWeight::Regular, kSmallSize, kPageWidth - kPageMargin, kFooterBaseline,
             "blad " + std::to_string(m_page) + " van " + std::to_string(Count()), Align::Right, kSoftInk);
    }

    // The footer needs the number of the page being left, so it is drawn before the page is
    // emitted and the count goes up.
    void NextPage()
    {
        Footer();
        cairo_show_page(m_cr);
        ++m_page;
    }

    // Column by column, the columns as even as the count allows.
    template <typename DrawEntry>
    void Rows(std::span<const AskedPlace> entries, double firstBaseline, double pitch, DrawEntry drawEntry)
    {
        // Rounded up: 20 entries give 7 to a column, so k = 7 heads the second column and the
        // third holds 6. With no entries this is 0, but the loop that divides by it does not run.
        const std::size_t perColumn = (entries.size() + kColumns - 1) / kColumns;
        for (std::size_t k = 0; k < entries.size(); ++k) {
            const double left = kPageMargin + static_cast<double>(k / perColumn) * kColumnWidth;
            const double baseline = firstBaseline + static_cast<double>(k % perColumn) * pitch;
            Text(FontWeight::Regular, kTextSize, left + kNumberRight, baseline, std::to_string(entries[k].number) + ".",
                 Align::Right, kSoftInk);
            drawEntry(entries[k], left + kEntryLeft, baseline);
        }
    }

    void WritingRows(std::span<const AskedPlace> entries, double firstBaseline)
    {
        Rows(entries, firstBaseline, kWritingPitch, [this](const AskedPlace&, double left, double baseline) {
            // `left` is where the entry begins, so kEntryLeft is taken off to get back to the
            // column's edge. In the first column the line runs from 66 to about 197.8.
            Line(left, left - kEntryLeft + kColumnWidth - kLineEndGap, baseline + 1);
        });
    }

    // The name on a topography map, and the game's name after it in small grey capitals where it
    // tells more; a place the gazetteer does not know has its game name alone. An answer too
    // long for its column is set smaller.
    void Answer(const AskedPlace& place, double left, double baseline)
    {
        const std::string& name = place.mapName.empty() ? place.name : place.mapName;
        // An empty map name would also count as different, and the game name, already standing in
        // for it, would be printed twice.
        const bool gameName = !place.mapName.empty() && GameNameTellsMore(place);
        const double room = kColumnWidth - kEntryLeft - kAnswerEndGap;
        double width = Width(FontWeight::Regular, kTextSize, name);
        if (gameName)
            width += kGameNameGap + Width(FontWeight::Regular, kGameNameSize, place.name);
        // Shrinks but never enlarges. The room is about 139.8 points, so an answer 160 wide gets a
        // scale of about 0.87; both names and the gap shrink alike, which keeps the whole within
        // the room.
        const double scale = std::min(1.0, room / width);
        const double nameWidth = Text(FontWeight::Regular, kTextSize * scale, left, baseline, name);
        if (gameName)
            Text(FontWeight::Regular, kGameNameSize * scale, left + nameWidth + kGameNameGap * scale, baseline,
                 place.name, Align::Left, kSoftInk);
    }

    void AnswerRows(std::span<const AskedPlace> entries)
    {
        Rows(entries, kFirstRow, kAnswerPitch,
             [this](const AskedPlace& place, double left, double baseline) { Answer(place, left, baseline); });
    }

    std::span<const AskedPlace> m_places;
    const WorksheetStyle& m_style;
    const WorksheetLayout m_layout;
    cairo_t* m_cr = nullptr;
    int m_page = 1;
};

} // namespace

WorksheetDocument MakeWorksheet(std::span<const AskedPlace> places, const WorksheetStyle& style)
{
    WorksheetDocument document;
    // Checked before any drawing, because cairo takes a null font face as a request for its
    // default font and would not report an error.
    if (!WorksheetFont(FontWeight::Regular) || !WorksheetFont(FontWeight::Bold)) {
        document.failure = "de ingebouwde letters zijn niet te lezen";
        return document;
    }
    Pages pages(places, style);
    cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(Append, &document.pdf, kPageWidth, kPageHeight);
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, kTitle);
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "vendrimo-plaatsen");
    cairo_t* cr = cairo_create(surface);
    pages.Draw(cr);
    const cairo_status_t drawn = cairo_status(cr);
    cairo_destroy(cr);
    // Finishing writes out the rest of the PDF, so the surface's status is read only after it, and
    // the string is complete only then.
    cairo_surface_finish(surface);
    const cairo_status_t finished = cairo_surface_status(surface);
    cairo_surface_destroy(surface);
    const cairo_status_t status = drawn != CAIRO_STATUS_SUCCESS ? drawn : finished;
    if (status != CAIRO_STATUS_SUCCESS) {
        // Drops the part already streamed, so a failure never comes with half a PDF.
        document.pdf.clear();
        document.failure = std::string("het werkblad kon niet worden getekend: ") + cairo_status_to_string(status);
        return document;
    }
    document.pages = pages.Count();
    return document;
}
