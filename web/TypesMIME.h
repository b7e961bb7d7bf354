// MIME types: the table that gives a file's content type from its extension
// (extensions without dot), and the named content types that other code
// writes. TTypesMIMECourants is the process-wide table of the server; the
// file handlers take their content type from it.
#pragma once

#include <memory>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/objets/ObjetInterfacable.h"

namespace tessaron {

class TTypesMIME {
 public:
  class TSousTypeMIME {
   public:
    TSousTypeMIME(UStringView ANom, std::initializer_list<UStringView> AExtensions);
    const UString& Nom() const { return FNom; }
    const std::vector<UString>& Extensions() const { return FExtensions; }
    // Stored in lower case.
    void AjouterExtension(UStringView AExtension);
    // Compared without case, in the user's locale.
    bool ContientLExtension(UStringView AExtension) const;

   private:
    UString FNom;
    std::vector<UString> FExtensions;
  };

  class TTypeMIMEPrincipal {
   public:
    TTypeMIMEPrincipal(UStringView ANom, std::vector<std::unique_ptr<TSousTypeMIME>> ASousTypes);
    const UString& Nom() const { return FNom; }
    // Takes the subtype over.
    TSousTypeMIME& AjouterSousType(std::unique_ptr<TSousTypeMIME> ASousType);
    // The first subtype holding the extension; null when none.
    const TSousTypeMIME* SousTypeDeLExtension(UStringView AExtension) const;
    // The first subtype of that name (without case); null when none.
    const TSousTypeMIME* SousTypeDeNom(UStringView ANom) const;

   private:
    UString FNom;
    std::vector<std::unique_ptr<TSousTypeMIME>> FSousTypes;
  };

  TTypesMIME() = default;
  explicit TTypesMIME(std::vector<std::unique_ptr<TTypeMIMEPrincipal>> ATypes);
  virtual ~TTypesMIME() = default;
  TTypesMIME(const TTypesMIME&) = delete;
  TTypesMIME& operator=(const TTypesMIME&) = delete;

  // Takes the main type over.
  TTypeMIMEPrincipal& AjouterTypeMIME(std::unique_ptr<TTypeMIMEPrincipal> AType);
  // The first subtype, in the order added, holding the extension.
  bool GetTypeEtSousTypeMIMEPourLExtension(UStringView AExtension, const TTypeMIMEPrincipal*& AType,
                                           const TSousTypeMIME*& ASousType) const;
  // The first main type of exactly that name (case counts).
  bool GetTypeMIMEDeNom(UStringView ANom, const TTypeMIMEPrincipal*& AType) const;
  // "main/sub" of the extension; "application/binary" when no subtype holds it.
  UString StrMIMEPourLExtension(UStringView aExtension) const;

  static UString C_ApplicationMsWord() { return u"application/msword"; }
  static UString C_ApplicationOctetStream() { return u"application/octet-stream"; }
  static UString C_ApplicationPdf() { return u"application/pdf"; }
  static UString C_ApplicationMsExcel() { return u"application/vnd.ms-excel"; }
  static UString C_ApplicationMsPowerPoint() { return u"application/vnd.ms-powerpoint"; }
  static UString C_ApplicationCmpress() { return u"application/x-compress"; }
  static UString C_ApplicationCompressed() { return u"application/x-compressed"; }
  static UString C_ApplicationGTar() { return u"application/x-gtar"; }
  static UString C_ApplicationGZip() { return u"application/x-gzip"; }
  static UString C_ApplicationJavascript() { return u"application/x-javascript"; }
  static UString C_ApplicationShockwaveFlash() { return u"application/x-shockwave-flash"; }
  static UString C_ApplicationTar() { return u"application/x-tar"; }
  static UString C_ApplicationGadget() { return u"application/x-windows-gadget"; }
  static UString C_ApplicationZip() { return u"application/zip"; }
  static UString C_ApplicationJSON() { return u"application/json"; }
  static UString C_ApplicationVndWapWmlc() { return u"application/vnd.wap.wmlc"; }
  static UString C_ApplicationVndWapWmlscriptc() { return u"application/vnd.wap.wmlscriptc"; }
  // A type absent from the table: the answer for an unknown extension.
  static UString C_ApplicationBinary() { return u"application/binary"; }
  static UString C_AudioBasic() { return u"audio/basic"; }
  static UString C_AudioMid() { return u"audio/mid"; }
  static UString C_AudioMpeg() { return u"audio/mpeg"; }
  static UString C_AudioXAiff() { return u"audio/x-aiff"; }
  static UString C_AudioXMpegUrl() { return u"audio/x-mpegurl"; }
  static UString C_AudioXPnRealAudio() { return u"audio/x-pn-realaudio"; }
  static UString C_AudioXWav() { return u"audio/x-wav"; }
  static UString C_ImageBmp() { return u"image/bmp"; }
  static UString C_ImageGif() { return u"image/gif"; }
  static UString C_ImageJpeg() { return u"image/jpeg"; }
  static UString C_ImagePipeg() { return u"image/pipeg"; }
  static UString C_ImageTiff() { return u"image/tiff"; }
  static UString C_ImagePng() { return u"image/png"; }
  static UString C_ImageXIcon() { return u"image/ico"; }
  static UString C_TexteCss() { return u"text/css"; }
  static UString C_TexteHtml() { return u"text/html"; }
  static UString C_TextePlain() { return u"text/plain"; }
  static UString C_TexteVndWapWml() { return u"text/vnd.wap.wml"; }
  static UString C_TexteVndWapWmlscript() { return u"text/vnd.wap.wmlscript"; }
  static UString C_VideoMpeg() { return u"video/mpeg"; }
  static UString C_VideoQuickTime() { return u"video/quicktime"; }
  static UString C_VideoXMsVideo() { return u"video/x-msvideo"; }
  static UString C_VideoXSgiMovie() { return u"video/x-sgi-movie"; }

 private:
  std::vector<std::unique_ptr<TTypeMIMEPrincipal>> FTypesMIME;
};

// The server's table, built on first use and freed at the program's end.
class TTypesMIMECourants : public TTypesMIME {
 public:
  TTypesMIMECourants();
  // The content type of the extension in the process-wide table.
  static UString StrMIMEPourLExtension(UStringView aExtension);
  // Frees the process-wide table (a later lookup builds it again).
  static void LibererMemoire();
};

}  // namespace tessaron
