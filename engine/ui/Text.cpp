/*
 * Turns a string into styled runs, lays them out in the rectangle and draws the glyphs as textured
 * quads. Setters only mark the layout stale; Draw brings it up to date, rebuilds the quads if
 * their inputs differ, and submits them. Two counters drive the caches: _version follows changes
 * to the text and its settings and guards the preferred sizes, while _meshVersion follows changes
 * to the laid-out characters and guards the quads.
 */
#include "engine/ui/Text.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ITextMeshModifier.h"

namespace Engine
{

namespace
{
IFontProvider* g_defaultFonts = nullptr;

// The label fonts are made for the root canvas's scale, so that is the grid glyphs are put on; a scale
// animated somewhere below the root would only make the grid drift while it plays.
float ScreenPixelsPerUnit(const GameObject& object)
{
    const Canvas* root = nullptr;
    // The walk goes on to the top, so the last canvas found is the outermost one.
    for (const GameObject* o = &object; o; o = o->Parent())
        if (const Canvas* canvas = o->GetComponent<Canvas>())
            root = canvas;
    return root && root->ScaleFactor() > 0 ? root->ScaleFactor() : 1.0f;
}
} // namespace

void Text::SetDefaultFontProvider(IFontProvider* provider)
{
    g_defaultFonts = provider;
}
IFontProvider* Text::DefaultFontProvider()
{
    return g_defaultFonts;
}

IFontProvider* Text::Fonts() const
{
    return _fonts ? _fonts : g_defaultFonts;
}

void Text::SetText(std::string text)
{
    if (text == _text)
        return;
    _text = std::move(text);
    Reparse();
}

void Text::SetRichTextEnabled(bool enabled)
{
    _richText = enabled;
    Reparse();
}

// Plain text becomes a single run that keeps its source indices, and empty plain text gives no
// runs at all.
void Text::Reparse()
{
    if (_richText)
        _runs = RichText::Parse(_text);
    else
    {
        RichTextRun run;
        run.Text = RichText::DecodeUtf8(_text, &run.SourceIndex);
        _runs = run.Text.empty() ? std::vector<RichTextRun>{} : std::vector<RichTextRun>{std::move(run)};
    }
    MarkDirty();
}

void Text::SetAutoSize(bool enabled, float minSize, float maxSize)
{
    _settings.AutoSize = enabled;
    _settings.MinSize = minSize;
    _settings.MaxSize = maxSize;
    MarkDirty();
}

TextLayoutSettings Text::SettingsFor(Vec2 box) const
{
    TextLayoutSettings settings = _settings;
    settings.BoxSize = box;
    settings.PixelsPerUnit = ScreenPixelsPerUnit(Object());
    Color c = GetColor();
    // Alpha is left at 1 because Draw multiplies it in. A fade therefore needs new quads but no
    // new layout.
    settings.BaseColor = {c.R, c.G, c.B, 1};
    return settings;
}

// Without a font provider the layout is left empty and the warning is logged once per label.
TextLayoutResult& Text::ForceMeshUpdate()
{
    IFontProvider* fonts = Fonts();
    Vec2 box = Transform().Size();
    _layout = {};
    if (fonts)
        _layout = TextLayout::Layout(_runs, SettingsFor(box), *fonts);
    else if (!_warnedNoFonts)
    {
        _warnedNoFonts = true;
        Log::Warning("Text '{}' has no font provider; it draws nothing", Object().Name());
    }
    _laidOutBox = box;
    _laidOutColor = GetColor();
    // Cleared before the modifiers run, so a setter called by one of them marks the label stale
    // again for the next layout.
    _dirty = false;
    ++_meshVersion;
    // A copy: a modifier is game code and may add components.
    const std::vector<GameObject::Part<ITextMeshModifier>> modifiers =
        Object().ComponentPartsOf<ITextMeshModifier>();
    for (const auto& [component, modifier] : modifiers)
        if (component->Enabled())
            modifier->ModifyTextMesh(_layout);
    return _layout;
}

TextLayoutResult& Text::TextInfo()
{
    TextLayoutResult& layout = CurrentLayout();
    // Draw uses CurrentLayout instead, which does not count up by itself, or the quads would be
    // rebuilt every frame.
    ++_meshVersion; // the caller may edit it
    return layout;
}

TextLayoutResult& Text::CurrentLayout()
{
    Color c = GetColor();
    Vec2 box = Transform().Size();
    // Alpha is not compared, in line with SettingsFor.
    bool colourChanged = c.R != _laidOutColor.R || c.G != _laidOutColor.G || c.B != _laidOutColor.B;
    if (_dirty || box.X != _laidOutBox.X || box.Y != _laidOutBox.Y || colourChanged)
        ForceMeshUpdate();
    return _layout;
}

// Measured with a zero box and auto-size off, so the answer does not depend on the rectangle and
// _version alone can key the cache. The 0 returned without fonts is not cached.
float Text::PreferredWidth() const
{
    IFontProvider* fonts = Fonts();
    if (!fonts)
        return 0;
    if (_preferredWidthVersion == _version)
        return _preferredWidth;
    TextLayoutSettings settings = SettingsFor({0, 0});
    settings.AutoSize = false;
    _preferredWidth = TextLayout::Layout(_runs, settings, *fonts).ContentSize.X;
    _preferredWidthVersion = _version;
    return _preferredWidth;
}

// Wrapping makes the height depend on the width, so the cached answer also needs the same width.
float Text::PreferredHeight() const
{
    IFontProvider* fonts = Fonts();
    if (!fonts)
        return 0;
    float width = Transform().Size().X;
    if (_preferredHeightVersion == _version && _preferredHeightFor == width)
        return _preferredHeight;
    TextLayoutSettings settings = SettingsFor({width, 0});
    settings.AutoSize = false;
    _preferredHeight = TextLayout::Layout(_runs, settings, *fonts).ContentSize.Y;
    _preferredHeightVersion = _version;
    _preferredHeightFor = width;
    return _preferredHeight;
}

void Text::Draw(const UiDrawContext& context)
{
    CurrentLayout();
    Color tint = StateTint();
    float alpha = GetColor().A * tint.A * context.Alpha;
    if (alpha <= 0)
        return;
    const DrawnGeometry& d = _drawn;
    const Matrix2D& w = context.World;
    // The clip is not compared because it is handed over with each AddQuads call and is not part
    // of the vertices.
    const bool same = d.MeshVersion == _meshVersion && d.Rect == context.Rect && d.Tint == tint &&
                      d.Alpha == alpha && d.World.A == w.A && d.World.B == w.B && d.World.C == w.C &&
                      d.World.D == w.D && d.World.Tx == w.Tx && d.World.Ty == w.Ty;
    if (!same)
        BuildGeometry(context, tint, alpha);
    // Neighbouring quads on one atlas go out together, in character order. Atlases A, A, B make
    // two calls: two quads from vertex 0, then one from vertex 8.
    for (size_t first = 0; first < _drawn.Atlases.size();)
    {
        size_t end = first + 1;
        while (end < _drawn.Atlases.size() && _drawn.Atlases[end] == _drawn.Atlases[first])
            ++end;
        context.List.AddQuads(_drawn.Atlases[first], &_drawn.Vertices[first * 4], end - first, context.Clip);
        first = end;
    }
}

void Text::BuildGeometry(const UiDrawContext& context, Color tint, float alpha)
{
    const TextLayoutResult& layout = _layout;
    _drawn.MeshVersion = _meshVersion;
    _drawn.World = context.World;
    _drawn.Rect = context.Rect;
    _drawn.Tint = tint;
    _drawn.Alpha = alpha;
    _drawn.Atlases.clear();
    _drawn.Vertices.clear();
    // The limit counts characters, not quads: an invisible character uses up one place but adds no
    // vertices.
    int limit = _maxVisible < 0 ? static_cast<int>(layout.Characters.size()) : _maxVisible;
    for (int i = 0; i < static_cast<int>(layout.Characters.size()) && i < limit; ++i)
    {
        const CharacterInfo& ch = layout.Characters[i];
        if (!ch.IsVisible)
            continue;
        _drawn.Atlases.push_back(ch.Atlas);
        for (int k = 0; k < 4; ++k)
        {
            Vec2 local{context.Rect.X + ch.Vertices[k].X, context.Rect.Y + ch.Vertices[k].Y};
            Color c = ch.Colors[k];
            if (_gradient)
            {
                // The first two vertices of a quad are its top edge, the last two its bottom edge.
                const Color& g = k < 2 ? _gradient->first : _gradient->second;
                c = {c.R * g.R, c.G * g.G, c.B * g.B, c.A * g.A};
            }
            // The alpha passed in already holds the label's, the tint's and the context's, so
            // tint.A must not be multiplied in again.
            _drawn.Vertices.push_back(DrawVertex{context.World.Apply(local),
                                                 ch.Uvs[k],
                                                 {c.R * tint.R, c.G * tint.G, c.B * tint.B, c.A * alpha}});
        }
    }
}

} // namespace Engine
