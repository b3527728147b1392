#pragma once

#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"

#include <optional>
#include <string>

namespace Engine
{

// A rich-text label (markup as RichText reads it) laid out in the rectangle.
//
// Effects: TextInfo() gives the laid-out characters, tags excluded, by visible-character index;
// their vertices are relative to the rectangle's top-left. Changes made there are drawn until the
// next layout; components implementing ITextMeshModifier are called after every layout. A
// typewriter sets MaxVisibleCharacters, which counts characters only, so a tag never shows in part.
class Text : public Graphic, public ILayoutElement
{
public:
    // The fonts every label uses unless it is given its own; the text system sets it at start-up.
    static void SetDefaultFontProvider(IFontProvider* provider);
    static IFontProvider* DefaultFontProvider();
    void SetFontProvider(IFontProvider* provider) { _fonts = provider, MarkDirty(); }

    const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    // Off shows the text exactly as written, tags included (text typed by the player).
    bool RichTextEnabled() const { return _richText; }
    void SetRichTextEnabled(bool enabled);

    float FontSize() const { return _settings.FontSize; }
    void SetFontSize(float size) { _settings.FontSize = size, MarkDirty(); }
    FontStyle Style() const { return _settings.BaseStyle; }
    void SetStyle(FontStyle style) { _settings.BaseStyle = style, MarkDirty(); }
    TextAlignment Alignment() const { return _settings.Alignment; }
    void SetAlignment(TextAlignment alignment) { _settings.Alignment = alignment, MarkDirty(); }
    bool Wrap() const { return _settings.Wrap; }
    void SetWrap(bool wrap) { _settings.Wrap = wrap, MarkDirty(); }
    TextOverflow Overflow() const { return _settings.Overflow; }
    void SetOverflow(TextOverflow overflow) { _settings.Overflow = overflow, MarkDirty(); }
    bool AutoSize() const { return _settings.AutoSize; }
    void SetAutoSize(bool enabled, float minSize, float maxSize);
    float LineSpacing() const { return _settings.LineSpacing; }
    void SetLineSpacing(float spacing) { _settings.LineSpacing = spacing, MarkDirty(); }

    // -1 shows every character.
    int MaxVisibleCharacters() const { return _maxVisible; }
    void SetMaxVisibleCharacters(int count) { _maxVisible = count, ++_meshVersion; }

    // A vertical gradient over each character: top vertices times `top`, bottom ones times `bottom`.
    void SetGradient(Color top, Color bottom) { _gradient = std::pair{top, bottom}, ++_meshVersion; }
    void ClearGradient() { _gradient.reset(), ++_meshVersion; }

    // Lays the text out now (running the mesh modifiers) and returns the result to read or edit.
    TextLayoutResult& ForceMeshUpdate();
    // The current layout, laid out first when something changed.
    TextLayoutResult& TextInfo();
    int CharacterCount() { return static_cast<int>(CurrentLayout().Characters.size()); }

    float PreferredWidth() const override;
    float PreferredHeight() const override;

    void Draw(const UiDrawContext& context) override;

private:
    // The glyph quads as last drawn, in screen space: drawn again as they are while nothing they came from
    // changed, so a label that stands still costs a copy per frame.
    struct DrawnGeometry
    {
        int MeshVersion = -1;
        Matrix2D World;
        RectF Rect;
        Color Tint;
        float Alpha = -1;
        std::vector<TextureId> Atlases; // one per quad
        std::vector<DrawVertex> Vertices;
    };

    TextLayoutResult& CurrentLayout();
    void BuildGeometry(const UiDrawContext& context, Color tint, float alpha);
    void MarkDirty()
    {
        _dirty = true;
        ++_version;
    }
    void Reparse();
    IFontProvider* Fonts() const;
    TextLayoutSettings SettingsFor(Vec2 box) const;

    std::string _text;
    std::vector<RichTextRun> _runs;
    TextLayoutSettings _settings;
    IFontProvider* _fonts = nullptr;
    int _maxVisible = -1;
    std::optional<std::pair<Color, Color>> _gradient;
    TextLayoutResult _layout;
    // Bumped by every layout and whenever the layout was handed out for editing.
    int _meshVersion = 0;
    DrawnGeometry _drawn;
    bool _dirty = true;
    Vec2 _laidOutBox{-1, -1};
    Color _laidOutColor;
    bool _warnedNoFonts = false;
    bool _richText = true;
    // Layout groups ask for preferred sizes many times per rebuild; keep the last answers.
    int _version = 0;
    mutable int _preferredWidthVersion = -1;
    mutable float _preferredWidth = 0;
    mutable int _preferredHeightVersion = -1;
    mutable float _preferredHeightFor = -1;
    mutable float _preferredHeight = 0;
};

} // namespace Engine
