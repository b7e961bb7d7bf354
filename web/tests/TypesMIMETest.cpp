#include <gtest/gtest.h>

#include "web/TypesMIME.h"

namespace tessaron {
namespace {

TEST(TypesMIMECourants, TypeDeLExtension) {
  const struct {
    const char16_t* Extension;
    const char16_t* Type;
  } KCas[] = {
      {u"htm", u"text/html"},
      {u"JPG", u"image/jpeg"},
      {u"Html", u"text/html"},
      {u"au", u"audio/basic"},
      {u"snd", u"audio/basic"},
      {u"aiff", u"audio/x-aiff"},
      {u"quicktime", u"video/quicktime"},
      {u"x-sgi-movie", u"video/x-sgi-movie"},
      {u"js", u"application/x-javascript"},
      {u"json", u"application/json"},
      {u"wmlscriptc", u"application/vnd.wap.wmlscriptc"},
      {u"wmlscript", u"text/vnd.wap.wmlscript"},
      {u"ico", u"image/ico"},
      {u"xlw", u"application/vnd.ms-excel"},
      {u"z", u"application/x-compress"},
      {u"inconnue", u"application/binary"},
      {u"", u"application/binary"},
      {u".htm", u"application/binary"},
      {u"mpg", u"application/binary"},
  };
  for (const auto& c : KCas)
    EXPECT_EQ(TTypesMIMECourants::StrMIMEPourLExtension(c.Extension), c.Type)
        << VersUtf8(c.Extension);
}

TEST(TypesMIMECourants, LesConstantesSontDesLignesDeLaTable) {
  TTypesMIMECourants t;
  for (const UString& c : {TTypesMIME::C_ApplicationMsWord(),
                           TTypesMIME::C_ApplicationOctetStream(),
                           TTypesMIME::C_ApplicationPdf(),
                           TTypesMIME::C_ApplicationMsExcel(),
                           TTypesMIME::C_ApplicationMsPowerPoint(),
                           TTypesMIME::C_ApplicationCmpress(),
                           TTypesMIME::C_ApplicationCompressed(),
                           TTypesMIME::C_ApplicationGTar(),
                           TTypesMIME::C_ApplicationGZip(),
                           TTypesMIME::C_ApplicationJavascript(),
                           TTypesMIME::C_ApplicationShockwaveFlash(),
                           TTypesMIME::C_ApplicationTar(),
                           TTypesMIME::C_ApplicationGadget(),
                           TTypesMIME::C_ApplicationZip(),
                           TTypesMIME::C_ApplicationJSON(),
                           TTypesMIME::C_ApplicationVndWapWmlc(),
                           TTypesMIME::C_ApplicationVndWapWmlscriptc(),
                           TTypesMIME::C_AudioBasic(),
                           TTypesMIME::C_AudioMid(),
                           TTypesMIME::C_AudioMpeg(),
                           TTypesMIME::C_AudioXAiff(),
                           TTypesMIME::C_AudioXMpegUrl(),
                           TTypesMIME::C_AudioXPnRealAudio(),
                           TTypesMIME::C_AudioXWav(),
                           TTypesMIME::C_ImageBmp(),
                           TTypesMIME::C_ImageGif(),
                           TTypesMIME::C_ImageJpeg(),
                           TTypesMIME::C_ImagePipeg(),
                           TTypesMIME::C_ImageTiff(),
                           TTypesMIME::C_ImagePng(),
                           TTypesMIME::C_ImageXIcon(),
                           TTypesMIME::C_TexteCss(),
                           TTypesMIME::C_TexteHtml(),
                           TTypesMIME::C_TextePlain(),
                           TTypesMIME::C_TexteVndWapWml(),
                           TTypesMIME::C_TexteVndWapWmlscript(),
                           TTypesMIME::C_VideoMpeg(),
                           TTypesMIME::C_VideoQuickTime(),
                           TTypesMIME::C_VideoXMsVideo(),
                           TTypesMIME::C_VideoXSgiMovie()}) {
    const size_t LBarre = c.find(u'/');
    ASSERT_NE(LBarre, UString::npos);
    const TTypesMIME::TTypeMIMEPrincipal* LType = nullptr;
    ASSERT_TRUE(t.GetTypeMIMEDeNom(UStringView(c).substr(0, LBarre), LType)) << VersUtf8(c);
    EXPECT_NE(LType->SousTypeDeNom(UStringView(c).substr(LBarre + 1)), nullptr) << VersUtf8(c);
  }
  const TTypesMIME::TTypeMIMEPrincipal* LType = nullptr;
  ASSERT_TRUE(t.GetTypeMIMEDeNom(u"application", LType));
  EXPECT_EQ(LType->SousTypeDeNom(u"binary"), nullptr);
  EXPECT_NE(LType->SousTypeDeNom(u"ZIP"), nullptr);
  // Main types are found by their exact name.
  EXPECT_FALSE(t.GetTypeMIMEDeNom(u"Application", LType));
  EXPECT_EQ(LType, nullptr);
}

TEST(TypesMIME, TableConstruite) {
  TTypesMIME t;
  auto& LTexte = t.AjouterTypeMIME(std::make_unique<TTypesMIME::TTypeMIMEPrincipal>(
      u"text", std::vector<std::unique_ptr<TTypesMIME::TSousTypeMIME>>{}));
  LTexte.AjouterSousType(std::make_unique<TTypesMIME::TSousTypeMIME>(
      u"x-a", std::initializer_list<UStringView>{u"TXT"}));
  LTexte.AjouterSousType(std::make_unique<TTypesMIME::TSousTypeMIME>(
      u"x-b", std::initializer_list<UStringView>{u"txt", u"b"}));
  // The first subtype in order holds the extension; stored in lower case.
  EXPECT_EQ(t.StrMIMEPourLExtension(u"Txt"), u"text/x-a");
  EXPECT_EQ(t.StrMIMEPourLExtension(u"B"), u"text/x-b");
  EXPECT_EQ(LTexte.SousTypeDeLExtension(u"txt")->Extensions(), std::vector<UString>{u"txt"});
  EXPECT_EQ(t.StrMIMEPourLExtension(u"c"), u"application/binary");
}

TEST(TypesMIMECourants, LibererPuisReconstruire) {
  EXPECT_EQ(TTypesMIMECourants::StrMIMEPourLExtension(u"png"), u"image/png");
  TTypesMIMECourants::LibererMemoire();
  EXPECT_EQ(TTypesMIMECourants::StrMIMEPourLExtension(u"png"), u"image/png");
}

}  // namespace
}  // namespace tessaron
