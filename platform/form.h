#pragma once

#include <string_view>

// The description of a window, the same for every system. Texts are UTF-8.
namespace platform {

// In twips, 1,440 to the inch.
struct Bounds {
  int left;
  int top;
  int width;
  int height;
};

// The resource id of an icon group.
using IconId = int;

// The values are Windows' indexes of these colours.
enum class SystemColour { kWindowBackground = 5, kWindowText = 8 };

enum class Border { kFixedSingle, kSizable };
enum class Alignment { kLeft, kCentred };

struct Font {
  std::string_view name;
  double points;
  int weight;         // 400 is regular, 700 bold
  int character_set;  // 0 is ANSI
  bool italic;
  bool underlined;
  bool struck_out;
};

struct PictureBox {
  Bounds bounds;     // within the form's inner area
  bool flat_border;  // a line of one pixel on each side
  SystemColour background;
  SystemColour foreground;
  IconId picture;  // shown at 32 by 32 pixels
  bool sizes_to_picture;
  int tab_index;
};

struct Label {
  Bounds bounds;  // within the form's inner area
  std::string_view caption;
  Alignment alignment;
  Font font;
  int tab_index;
};

struct Form {
  std::string_view caption;
  Bounds bounds;  // of the inner area, on the screen
  Border border;
  bool maximise_button;
  bool minimise_button;
  IconId icon;
  std::string_view exchange_topic;  // for dynamic data exchange; only stored, since none takes place
  const PictureBox& picture_box;    // created first
  const Label& label;               // created second
  void (*on_load)(const Form&);
};

// Builds the form, hidden, and raises its Load notification. Nothing ever shows it: its handler is to unload it.
void LoadForm(const Form& form);

void UnloadForm(const Form& form);

}  // namespace platform
