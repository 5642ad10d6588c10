#!/usr/bin/env python3
# Writes the main window's design (ui/main/phase.ui, a Qt Designer form) from the control table
# tools/main_form_controls.txt: one line per control with its kind, parent, place and size in
# pixels, caption and looks. Run from the repository root: python3 tools/gen_main_form.py
# The table is the form's only source: with --check it writes nothing and fails when the checked-in
# form differs from what the table makes (a test runs it so).
"""Generator of the main window form.

Table lines (blank lines and lines starting with '#' are skipped; fields are shell-quoted):

    name  kind  parent  geometry  [key=value ...]

geometry is "x,y,w,h" in the parent's pixels, "*" (placed in reading order inside the parent,
with the kind's usual size) or "*w,h" (placed in reading order with that size); the automatic
places are used only for controls that the window never shows.

keys: text (caption or text), visible=0, enabled=0, color and fontColor (the stored colour
integer red + 256*green + 65536*blue, or #RRGGBB), font (point size with letters b bold, i italic,
u underline: "9", "10b", "8bu"), bevel (0 none, 1 lowered, 2 raised), frame=0 (edit without
border), readonly=1, checked=1, hint, items (list entries joined by '|'), index (the chosen entry), align (left, right,
center), wrap=1, editable=1, min, max, value, step, orient (h or v), cols, rows, colwidth, rowheight, pixmap
(name of a picture in ui/main/pictures), actions (menu items joined by '|', PopupMenu only).
A line of kind Action declares a menu item: "name Action - - text=...".
"""
import os
import re
import shlex
import sys
from xml.sax.saxutils import escape

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TABLE = os.path.join(ROOT, "tools", "main_form_controls.txt")
OUTPUT = os.path.join(ROOT, "ui", "main", "phase.ui")

# The toolkit's own properties (caption, color, fontColor, bevel, colCount, rowCount) are written
# with stdset="0", so that the form sets them by name through the toolkit's property setters.
# Toolkit classes: kind -> (Qt base class, header, holds child controls, usual size).
KINDS = {
    "Panel": ("QFrame", "toolkit/panel.h", True, (100, 24)),
    "Label": ("QLabel", "toolkit/label.h", False, (120, 17)),
    "Edit": ("QLineEdit", "toolkit/edit.h", False, (60, 21)),
    "CheckBox": ("QCheckBox", "toolkit/checkbox.h", False, (130, 19)),
    "RadioButton": ("QRadioButton", "toolkit/radiobutton.h", False, (130, 19)),
    "ComboBox": ("QComboBox", "toolkit/combobox.h", False, (120, 22)),
    "StringGrid": ("QTableWidget", "toolkit/stringgrid.h", False, (300, 150)),
    "ScrollBar": ("QScrollBar", "toolkit/scrollbar.h", False, (17, 100)),
    "TrackBar": ("QSlider", "toolkit/trackbar.h", False, (150, 24)),
    "Image": ("QLabel", "toolkit/image.h", False, (16, 16)),
    "RichEdit": ("QTextEdit", "toolkit/richedit.h", False, (200, 100)),
    "Memo": ("QPlainTextEdit", "toolkit/memo.h", False, (200, 100)),
    "PopupMenu": ("QMenu", "toolkit/popupmenu.h", False, (100, 30)),
    "Chart": ("QWidget", "toolkit/chart.h", False, (300, 200)),
}
CAPTION_PROPERTY = {"Panel": "caption"}  # the others show their text through Qt's "text"
TEXT_KINDS = {"Panel", "Label", "Edit", "CheckBox", "RadioButton"}
WINDOW = "TForm1"
CLIENT = "centralwidget"
CLIENT_SIZE = (1250, 768)
PICTURE_PREFIX = ":/main/pictures/"


class Control:
    def __init__(self, line_no, name, kind, parent, geometry, props):
        self.line_no = line_no
        self.name = name
        self.kind = kind
        self.parent = parent
        self.geometry = geometry
        self.props = props
        self.children = []
        self.rect = None


def fail(line_no, message):
    sys.exit(f"{TABLE}:{line_no}: {message}")


def colour(text, line_no):
    if text.startswith("#"):
        if not re.fullmatch(r"#[0-9A-Fa-f]{6}", text):
            fail(line_no, f"bad colour {text}")
        red, green, blue = (int(text[i:i + 2], 16) for i in (1, 3, 5))
        return red + 256 * green + 65536 * blue
    return int(text)


def read_table():
    controls = []
    with open(TABLE, encoding="utf-8") as table:
        for line_no, line in enumerate(table, 1):
            stripped = line.strip()
            if not stripped or stripped.startswith("#"):
                continue
            fields = shlex.split(stripped, posix=True)
            if len(fields) < 4:
                fail(line_no, "expected: name kind parent geometry [key=value ...]")
            name, kind, parent, geometry = fields[:4]
            if kind not in KINDS and kind != "Action":
                fail(line_no, f"unknown kind {kind}")
            if not re.fullmatch(r"[A-Za-z_][A-Za-z0-9_]*", name):
                fail(line_no, f"bad name {name}")
            props = {}
            for field in fields[4:]:
                key, sep, value = field.partition("=")
                if not sep:
                    fail(line_no, f"expected key=value, got {field}")
                props[key] = value.replace("\\n", "\n")
            controls.append(Control(line_no, name, kind, parent, geometry, props))
    return controls


def place(controls):
    by_name = {}
    for c in controls:
        if c.name in by_name or c.name in (WINDOW, CLIENT):
            fail(c.line_no, f"name {c.name} used twice")
        by_name[c.name] = c
    roots = []
    for c in controls:
        if c.kind == "Action":
            continue
        if c.parent == CLIENT:
            roots.append(c)
        elif c.parent in by_name:
            parent = by_name[c.parent]
            if not KINDS[parent.kind][2]:
                fail(c.line_no, f"{c.parent} ({parent.kind}) cannot hold controls")
            parent.children.append(c)
        else:
            fail(c.line_no, f"unknown parent {c.parent}")
    parent_size = {CLIENT: CLIENT_SIZE}
    cursor = {}
    # Controls placed in reading order start below the controls placed by hand in the same parent.
    for c in controls:
        if c.kind != "Action" and not c.geometry.startswith("*"):
            x, y, w, h = (int(v) for v in c.geometry.split(","))
            _, top, _ = cursor.get(c.parent, (4, 4, 0))
            cursor[c.parent] = (4, max(top, y + h + 4), 0)
    for c in controls:
        if c.kind == "Action":
            continue
        if c.geometry.startswith("*"):
            w, h = KINDS[c.kind][3]
            if len(c.geometry) > 1:
                w, h = (int(v) for v in c.geometry[1:].split(","))
            width = parent_size.get(c.parent, (400, 400))[0]
            x, y, row_h = cursor.get(c.parent, (4, 4, 0))
            if x > 4 and x + w > width - 4:
                x, y, row_h = 4, y + row_h + 4, 0
            c.rect = (x, y, w, h)
            cursor[c.parent] = (x + w + 4, y, max(row_h, h))
        else:
            parts = c.geometry.split(",")
            if len(parts) != 4:
                fail(c.line_no, f"bad geometry {c.geometry}")
            c.rect = tuple(int(v) for v in parts)
        parent_size[c.name] = c.rect[2:]
    return roots, by_name


def prop(name, inner, stdset=True):
    flag = "" if stdset else ' stdset="0"'
    return f'<property name="{name}"{flag}>{inner}</property>'


def string(text):
    return f"<string>{escape(text)}</string>"


def font_xml(text, line_no):
    m = re.fullmatch(r"(\d+)([biu]*)", text)
    if not m:
        fail(line_no, f"bad font {text}")
    parts = [f"<pointsize>{m.group(1)}</pointsize>"]
    letters = m.group(2)
    if "b" in letters:
        parts.append("<bold>true</bold>")
    if "i" in letters:
        parts.append("<italic>true</italic>")
    if "u" in letters:
        parts.append("<underline>true</underline>")
    return "<font>" + "".join(parts) + "</font>"


def properties(c):
    p = c.props
    out = []
    x, y, w, h = c.rect
    out.append(prop("geometry", f"<rect><x>{x}</x><y>{y}</y><width>{w}</width><height>{h}</height></rect>"))
    known = {"text", "visible", "enabled", "color", "fontColor", "font", "bevel", "frame", "readonly",
             "checked", "hint", "items", "align", "wrap", "editable", "min", "max", "value", "step",
             "orient", "cols", "rows", "pixmap", "actions", "index", "colwidth", "rowheight"}
    for key in p:
        if key not in known:
            fail(c.line_no, f"unknown key {key}")
    if "font" in p:
        out.append(prop("font", font_xml(p["font"], c.line_no)))
    if "enabled" in p:
        out.append(prop("enabled", f"<bool>{'true' if p['enabled'] == '1' else 'false'}</bool>"))
    if "hint" in p:
        out.append(prop("toolTip", string(p["hint"])))
    if "bevel" in p:
        out.append(prop("bevel", f"<number>{int(p['bevel'])}</number>", stdset=False))
    if c.kind == "ScrollBar" or c.kind == "TrackBar":
        orient = p.get("orient", "v" if c.kind == "ScrollBar" else "h")
        out.append(prop("orientation", "<enum>Qt::Vertical</enum>" if orient == "v" else "<enum>Qt::Horizontal</enum>"))
        for key, qt in (("min", "minimum"), ("max", "maximum"), ("value", "value"), ("step", "pageStep")):
            if key in p:
                out.append(prop(qt, f"<number>{int(p[key])}</number>"))
    if c.kind == "ComboBox" and "index" in p:
        out.append(prop("itemIndex", f"<number>{int(p['index'])}</number>", stdset=False))
    if c.kind == "StringGrid":
        for key, qt in (("cols", "colCount"), ("rows", "rowCount"), ("colwidth", "defaultColWidth"),
                        ("rowheight", "defaultRowHeight")):
            if key in p:
                out.append(prop(qt, f"<number>{int(p[key])}</number>", stdset=False))
    if c.kind == "Edit":
        if p.get("frame") == "0":
            out.append(prop("frame", "<bool>false</bool>"))
        if p.get("readonly") == "1":
            out.append(prop("readOnly", "<bool>true</bool>"))
    if c.kind == "ComboBox" and p.get("editable") == "1":
        out.append(prop("editable", "<bool>true</bool>"))
    if c.kind in ("CheckBox", "RadioButton") and p.get("checked") == "1":
        out.append(prop("checked", "<bool>true</bool>"))
    if "text" in p:
        if c.kind not in TEXT_KINDS:
            fail(c.line_no, f"{c.kind} has no text")
        if c.kind in CAPTION_PROPERTY:
            out.append(prop(CAPTION_PROPERTY[c.kind], string(p["text"]), stdset=False))
        else:
            out.append(prop("text", string(p["text"])))
    if "align" in p:
        horizontal = {"left": "Qt::AlignLeft", "right": "Qt::AlignRight", "center": "Qt::AlignHCenter"}[p["align"]]
        out.append(prop("alignment", f"<set>{horizontal}|Qt::AlignVCenter</set>"))
    if p.get("wrap") == "1":
        out.append(prop("wordWrap", "<bool>true</bool>"))
    if "pixmap" in p:
        out.append(prop("pixmap", f'<pixmap resource="pictures.qrc">{PICTURE_PREFIX}{p["pixmap"]}.png</pixmap>'))
    if c.kind == "Edit":
        p.setdefault("color", "16777215")
        p.setdefault("fontColor", "0")
        # An edit inside a disabled panel (a computed field) keeps its text colour.
        rgb = colour(p["fontColor"], c.line_no)
        red, green, blue = rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF
        out.append(prop("palette", "<palette><active/><inactive/><disabled><colorrole role=\"Text\">"
                        "<brush brushstyle=\"SolidPattern\"><color alpha=\"255\">"
                        f"<red>{red}</red><green>{green}</green><blue>{blue}</blue></color></brush>"
                        "</colorrole></disabled></palette>"))
    for key in ("color", "fontColor"):
        if key in p:
            out.append(prop(key, f"<number>{colour(p[key], c.line_no)}</number>", stdset=False))
    if p.get("visible") == "0":
        out.append(prop("visible", "<bool>false</bool>"))
    return out


def widget_xml(c, indent):
    pad = " " * indent
    lines = [f'{pad}<widget class="toolkit::{c.kind}" name="{c.name}">']
    lines += [pad + " " + x for x in properties(c)]
    for item in filter(None, c.props.get("items", "").split("|")) if "items" in c.props else []:
        lines.append(f"{pad} <item>{prop('text', string(item))}</item>")
    if "items" in c.props and c.props["items"].endswith("|"):
        lines.append(f"{pad} <item>{prop('text', string(''))}</item>")
    for action in filter(None, c.props.get("actions", "").split("|")):
        lines.append(f'{pad} <addaction name="{action}"/>')
    for child in c.children:
        lines += widget_xml(child, indent + 1)
    lines.append(f"{pad}</widget>")
    return lines


def form_text(controls):
    roots, _ = place(controls)
    kinds = sorted({c.kind for c in controls if c.kind != "Action"})
    w, h = CLIENT_SIZE
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           "<!-- Generated by tools/gen_main_form.py from tools/main_form_controls.txt: edit the table, not this file. -->",
           '<ui version="4.0">', f" <class>{WINDOW}</class>", f' <widget class="QMainWindow" name="{WINDOW}">',
           "  " + prop("geometry", f"<rect><x>0</x><y>0</y><width>{w}</width><height>{h}</height></rect>"),
           "  " + prop("windowTitle", string("HPLC and GC Method Translator")),
           "  " + prop("font", "<font><family>DejaVu Sans</family><pointsize>9</pointsize></font>"),
           f'  <widget class="QWidget" name="{CLIENT}">']
    for root in roots:
        out += widget_xml(root, 3)
    out.append("  </widget>")
    for c in controls:
        if c.kind == "Action":
            out.append(f'  <action name="{c.name}">{prop("text", string(c.props.get("text", "")))}</action>')
    out.append(" </widget>")
    out.append(" <customwidgets>")
    for kind in kinds:
        base, header, container, _ = KINDS[kind]
        out.append(f"  <customwidget><class>toolkit::{kind}</class><extends>{base}</extends>"
                   f"<header>{header}</header>{'<container>1</container>' if container else ''}</customwidget>")
    out.append(" </customwidgets>")
    out.append(' <resources><include location="pictures.qrc"/></resources>')
    out.append(" <connections/>")
    out.append("</ui>")
    return "\n".join(out) + "\n"


def check(text):
    """Compares the checked-in form with what the table makes; returns the process status."""
    with open(OUTPUT, encoding="utf-8", newline="") as ui:
        checked_in = ui.read()
    if checked_in == text:
        print(f"{OUTPUT}: as the table makes it")
        return 0
    made, kept = text.split("\n"), checked_in.split("\n")
    line = next((i for i, (a, b) in enumerate(zip(made, kept)) if a != b), min(len(made), len(kept)))
    print(f"{OUTPUT}:{line + 1}: differs from what {TABLE} makes; edit the table and run "
          "python3 tools/gen_main_form.py", file=sys.stderr)
    print(f"  table makes: {made[line] if line < len(made) else '(end of file)'}", file=sys.stderr)
    print(f"  form has:    {kept[line] if line < len(kept) else '(end of file)'}", file=sys.stderr)
    return 1


def main():
    controls = read_table()
    text = form_text(controls)
    if sys.argv[1:] == ["--check"]:
        sys.exit(check(text))
    if sys.argv[1:]:
        sys.exit("usage: python3 tools/gen_main_form.py [--check]")
    with open(OUTPUT, "w", encoding="utf-8", newline="") as ui:
        ui.write(text)
    print(f"{OUTPUT}: {sum(1 for c in controls if c.kind != 'Action')} controls")


if __name__ == "__main__":
    main()
