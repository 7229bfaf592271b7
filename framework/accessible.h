#pragma once
// What a screen reader says of a window: each control's name, description
// and role, the words spoken after a computation, and caption colours that
// stay readable on their background. Every renderer reads it from here, so
// the desktop and the browser speak alike.
#include <string>
#include <string_view>
#include <vector>

#include "form.h"

namespace vm::access {

// What a control is to a screen reader.
enum class Role {
  Input,          // a text field
  List,           // a drop-down list
  Options,        // an option group (its frame)
  Option,         // one option of a group
  Button,         // a button, a clickable label
  PictureButton,  // a button showing a picture, a clickable picture
  Result,         // a result line
  Frame,          // a frame around other controls
  Drawing,        // a schematic with the window's values on it
  Picture,        // a picture that does nothing
  Text,           // a static text, a caption
};

const char* roleName(Role r);

// One control (or one option of a group) as a screen reader reads it.
struct Control {
  int id = -1;
  int option = -1;           // an option of a group (its index), else -1
  std::string key;           // NAME, NAME(I): as the driver names it
  Role role = Role::Text;
  std::string name;          // what it is called
  std::string description;   // its tooltip, as plain text
  std::vector<int> labelledBy;  // the captions that name it (ids)
  bool pressable = false;    // a click runs the model's Click reaction
};

// Every control of the window as it is now, in id order; a group is followed
// by its options.
std::vector<Control> controls(const Form& form);

// A caption spaced out letter by letter ("E S C I") as the word it spells
// ("ESCI"); words apart by two blanks or more stay apart; any other text
// comes back plain (no access-key marks, no blanks around it).
std::string spoken(std::string_view caption);

// The labels a drawing shows, each with its value ("radiatore 5,12 mt,
// direttore 4,80 mt"), in the order the layout places them.
std::string drawingText(const Form& form, int drawing);

// The result lines and texts of a window as shown at one moment.
struct Snapshot {
  struct Line {
    int id = -1;
    std::string text;  // what a screen reader says of it ("IMPEDENZA: 50 ohm"); empty while hidden
    bool value = true;  // a result or a value on a drawing (else a static text)
    bool shown = true;
    bool written = false;  // its text is not the one it was designed with
  };
  std::vector<Line> lines;  // in reading order
};
Snapshot snapshot(const Form& form);
// What changed from `before` to `after`: the result lines now shown whose
// text differs, and the static texts whose words changed, in reading order,
// one a line; empty when nothing changed.
std::string announcement(const Snapshot& before, const Snapshot& after);
// A message box as an alert says it.
std::string alertText(std::string_view title, std::string_view prompt);
// What a screen reader hears after one event: the alerts of its message
// boxes (alertText), then the result lines it changed; one a line.
std::string heard(const std::vector<std::string>& alerts, const Snapshot& before, const Snapshot& after);

// WCAG contrast ratio of two colours (1 to 21).
double contrast(Color a, Color b);
// `color` darkened or lightened, keeping its hue, until it reads on
// `background` with a contrast of at least 4.5:1. The system's default
// colour stays as it is; `systemBackground` stands where `background` is
// the default.
Color readable(Color color, Color background, Color systemBackground = 0xFFFFFF);

}  // namespace vm::access
