#pragma once

// A page's picture whose brightness the user sets, as the Moon and Astronomy
// pages show theirs: the picture across the page, a small label at its top left
// that shows the offset and opens the slider, and the slider (-75..75) beside
// it, both hidden until asked for.

class QImage;
class QLabel;
class QSlider;
class QString;
class QWidget;

class TBrightenedPicture {
public:
  // The picture as shown, or the base picture brightened by the slider's
  // offset; the offset, set as the user would set it; the caption of the label
  // that opens the slider, whether that label shows, and the slider opened and
  // closed.
  void ShowPicture(const QImage &picture);
  void ShowBrightened(const QImage &base);
  int Brightness() const;
  void SetBrightness(int offset);
  void ShowBrightnessCaption(const QString &caption);
  void ShowBrightnessLabel(bool shown);
  void ToggleBrightnessSlider();
  void HideBrightnessSlider();

protected:
  // Makes the three controls on `page` under their object names; the picture is
  // `width` wide.
  void BuildPicture(QWidget *page, const char *pictureName, const char *labelName,
                    const char *sliderName, int width);

  QLabel *Picture = nullptr;
  QLabel *BrightnessLabel = nullptr;
  QSlider *BrightnessSlider = nullptr;
};
