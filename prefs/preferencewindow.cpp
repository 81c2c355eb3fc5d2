/*
 * The preferences editor window: its layout and controls, filling them from the current settings
 * as they open, and the OK and Cancel buttons. When they open, the applause box and percentage
 * field are filled from Module1::ratio and the music box from the App instance's quiet flag. OK
 * updates those shared settings and stores them through PreferencesFile in two steps, opening and
 * then writing and closing, and reports any failure in a message box with the system's reason.
 * Cancel shows the main window and closes without storing anything.
 */
#include "preferencewindow.h"

#include "App.h"
#include "Designs.h"
#include "Module1.h"
#include "PreferencesFile.h"
#include "Window1.h"

#include "rb/BinaryStream.h"
#include "rb/CheckBox.h"
#include "rb/GroupBox.h"
#include "rb/MsgBox.h"
#include "rb/PushButton.h"
#include "rb/StaticText.h"
#include "rb/Text.h"
#include "rb/TextField.h"

#include <system_error>

namespace {

std::string SystemReason(int errorCode)
{
    // Turns an errno-style code into the system's own wording, such as "No space left on device"
    // for a full disk.
    return std::generic_category().message(errorCode);
}

void ReportUnsaved(const std::string& file, const std::string& reason)
{
    // The message names the file first and then the reason.
    rb::MsgBox("The preferences could not be saved in \"" + file + "\": " + reason + ".");
}

} // namespace

preferencewindow::preferencewindow() : rb::Window("preferencewindow.preferencewindow") {}

rb::Ref<preferencewindow> preferencewindow::Instance()
{
    return WindowInstance<preferencewindow>("preferencewindow.preferencewindow");
}

void preferencewindow::Layout()
{
    DesignWindow(
        *this,
        {.width = 299, .height = 236, .frame = 1, .title = "Preferences", .resizeable = true, .liveResize = true});
}

void preferencewindow::CreateControls()
{
    CreateControls0();
}

void preferencewindow::CreateControls0()
{
    MakeControl<rb::StaticText>(
        *this, "StaticText1",
        {.place = {.left = 20, .top = 12, .width = 259, .height = 82, .tabIndex = 0},
         .text = "You may determine at which percentage of correct answers the applause will play at the end of the "
                 "game, or whether you want the applause always to play. Default is always.",
         .textAlign = 1,
         .multiline = true});
    MakeControl<rb::GroupBox>(*this, "GroupBox1",
                              {.place = {.left = 20, .top = 106, .width = 259, .height = 78, .tabIndex = 6}});
    MakeControl<rb::StaticText>(
        *this, "StaticText2",
        {.place = {.left = 65, .top = 138, .width = 169, .height = 18, .tabIndex = 3, .parent = "GroupBox1"},
         .text = "answers are correct.",
         .textAlign = 1,
         .multiline = true});
    // Holds the percentage the player types for the applause threshold.
    MakeControl<rb::TextField>(
        *this, "TextField1",
        {.place = {.left = 183, .top = 114, .width = 31, .height = 22, .tabIndex = 9, .parent = "GroupBox1"}});
    auto applause = MakeControl<rb::CheckBox>(
        *this, "checkapplause",
        {.place = {.left = 33, .top = 115, .width = 148, .height = 20, .tabIndex = 5, .parent = "GroupBox1"},
         .caption = "Play applause when"});
    Bind(applause, "Open", this, &preferencewindow::checkapplause_Open, "(  )");
    MakeControl<rb::StaticText>(
        *this, "StaticText3",
        {.place = {.left = 221, .top = 115, .width = 54, .height = 20, .tabIndex = 10, .parent = "GroupBox1"},
         .text = "% of the"});
    auto music = MakeControl<rb::CheckBox>(
        *this, "checkmusic",
        {.place = {.left = 33, .top = 157, .width = 132, .height = 20, .tabIndex = 11, .parent = "GroupBox1"},
         .caption = "Don't play music"});
    Bind(music, "Open", this, &preferencewindow::checkmusic_Open, "(  )");
    auto ok = MakeControl<rb::PushButton>(*this, "PushButton1",
                                          {.place = {.left = 199, .top = 196, .width = 80, .height = 20, .tabIndex = 7},
                                           .caption = "OK",
                                           .isDefault = true});
    Bind(ok, "Action", this, &preferencewindow::PushButton1_Action, "(  )");
    auto cancel =
        MakeControl<rb::PushButton>(*this, "PushButton2",
                                    {.place = {.left = 107, .top = 196, .width = 80, .height = 20, .tabIndex = 8},
                                     .caption = "Cancel",
                                     .isCancel = true});
    Bind(cancel, "Action", this, &preferencewindow::PushButton2_Action, "(  )");
}

// The field shows the threshold as the percentage it was typed as.
void preferencewindow::checkapplause_Open()
{
    // Only a positive threshold ticks the box; zero or a negative value leaves it unticked and the
    // field empty.
    if (Module1::ratio > 0.0) {
        ControlNamed<rb::CheckBox>(*this, "checkapplause")->Value(true);
        // Dividing by 0.01 turns the fraction back into a percentage: 0.5 shows as 50.
        ControlNamed<rb::TextField>(*this, "TextField1")->Text(rb::Str(Module1::ratio / 0.01));
    }
}

void preferencewindow::checkmusic_Open()
{
    // Ticked when the quiet flag is set, whether by a saved file or by an earlier OK.
    if (App::Instance()->quiet)
        ControlNamed<rb::CheckBox>(*this, "checkmusic")->Value(true);
}

// The settings change in memory as they are saved: the saved mark first,
// the threshold once the file has been opened or has failed to open, the
// music switch once it is open. A save that fails tells the player why and
// leaves the editor open for another try; a file it made is removed, so that
// the next start is as before.
void preferencewindow::PushButton1_Action()
{
    const rb::Ref<App> app = App::Instance();
    // The saved mark is set before anything can fail, so it stays set even when the save is
    // refused.
    app->preferred = true;
    const rb::Ref<rb::FolderItem> file = PreferencesFile::Item();
    // Nil means there is no preferences folder; this is reported with a fixed reason, and only the
    // saved mark has changed.
    if (file.IsNil()) {
        ReportUnsaved(PreferencesFile::kName, "the preferences folder cannot be made");
        return;
    }
    // Noted before the open, which may create the file; a failed write later deletes the file only
    // if this call made it.
    const bool existed = file->Exists();
    const rb::Ref<rb::BinaryStream> stream = PreferencesFile::OpenForWriting(*file);
    // Set after the open is tried, whatever its result, so a failed open still keeps the typed
    // threshold in memory; with the box ticked, 50 gives 0.5.
    Module1::ratio = TypedThreshold();
    if (stream.IsNil()) {
        // With no stream, the reason comes from the file's own error code.
        ReportUnsaved(file->Path().string(), SystemReason(file->LastErrorCode()));
        return;
    }
    // The music switch changes only once a stream exists.
    app->quiet = ControlNamed<rb::CheckBox>(*this, "checkmusic")->Value();
    // Passed in the order the file stores them: threshold, saved mark, music off.
    const int writeError = PreferencesFile::WriteAndClose(*stream, {Module1::ratio, app->preferred, app->quiet});
    if (writeError == 0) {
        // Only a complete write closes the editor; every failure below leaves it open for another
        // try.
        Close();
        return;
    }
    // A file that was there before is left as the write left it; only a newly created one is
    // removed.
    if (!existed)
        file->Delete();
    ReportUnsaved(file->Path().string(), SystemReason(writeError));
}

// The percentage typed, as a fraction, when the applause box is ticked.
double preferencewindow::TypedThreshold()
{
    if (!ControlNamed<rb::CheckBox>(*this, "checkapplause")->Value())
        return 0.0;
    // The text's numeric value times 0.01: "50" gives 0.5 and "-20" gives -0.2; an unticked box
    // gives 0 whatever the field holds.
    return rb::Val(ControlNamed<rb::TextField>(*this, "TextField1")->Text()) * 0.01;
}

void preferencewindow::PushButton2_Action()
{
    // Cancel stores nothing: the main window is shown before the editor closes.
    Window1::Instance()->Show();
    Close();
}
