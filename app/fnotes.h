#pragma once

#include "app/write_note_files.h"
#include "platform/form.h"

inline constexpr std::string_view kProgramTitle = "Quimbral";

// The icon group in resources/Quimbral.rc.
inline constexpr platform::IconId kProgramIcon = 1;

inline constexpr platform::PictureBox Picture1{
    .bounds = {.left = 1170, .top = 220, .width = 510, .height = 510},
    .flat_border = true,
    .background = platform::SystemColour::kWindowBackground,
    .foreground = platform::SystemColour::kWindowText,
    .picture = kProgramIcon,
    .sizes_to_picture = true,
    .tab_index = 1,
};

inline constexpr platform::Label Label1{
    .bounds = {.left = 2000, .top = 280, .width = 3400, .height = 360},
    .caption = kProgramTitle,
    .alignment = platform::Alignment::kCentred,
    .font = {.name = "MS Sans Serif",
             .points = 13.5,
             .weight = 700,
             .character_set = 0,
             .italic = false,
             .underlined = false,
             .struck_out = false},
    .tab_index = 0,
};

// The Load handler of Fnotes is the whole program: the form is gone before it could be shown.
inline void Load(const platform::Form& form) {
  WriteNoteFiles();
  platform::UnloadForm(form);
}

inline constexpr platform::Form Fnotes{
    .caption = kProgramTitle,
    .bounds = {.left = 2520, .top = 1755, .width = 6465, .height = 1005},
    .border = platform::Border::kFixedSingle,
    .maximise_button = false,
    .minimise_button = false,
    .icon = kProgramIcon,
    .exchange_topic = "Form1",
    .picture_box = Picture1,
    .label = Label1,
    .on_load = Load,
};
