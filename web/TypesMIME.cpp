/*
 * Finds the MIME type of a file extension in a two-level table: principal types own subtypes, and
 * subtypes own their extensions. TTypesMIME searches whatever table it is given, while
 * TTypesMIMECourants fills one from KTableMIMEtm. Its static lookup builds a shared instance on
 * first use and registers LibererMemoire to free it. The lock covers the building, each search
 * through that static lookup and the freeing.
 */
#include "web/TypesMIME.h"

#include <mutex>
#include <utility>

#include "foundation/noyau/ComparaisonLocale.h"

namespace tessaron {

namespace {

// Rows with fewer than six extensions end in null pointers, but a full row, such as vnd.ms-excel,
// has no null at its end. Readers must stop at the array's bound and skip nulls. A seventh
// extension needs a larger array.
struct TypeLigneMIMEtm {
  const char16_t* Type;
  const char16_t* SousType;
  const char16_t* Extensions[6];
};

// The server's table, in its order.
const TypeLigneMIMEtm KTableMIMEtm[] = {
    {u"application", u"msword", {u"doc", u"dot"}},
    {u"application", u"octet-stream", {u"bin", u"class", u"exe"}},
    {u"application", u"pdf", {u"pdf"}},
    {u"application", u"vnd.ms-excel", {u"xla", u"xlc", u"xlm", u"xls", u"xlt", u"xlw"}},
    {u"application", u"vnd.ms-powerpoint", {u"pot", u"pps", u"ppt"}},
    {u"application", u"x-compress", {u"z"}},
    {u"application", u"x-compressed", {u"tgz"}},
    {u"application", u"x-gtar", {u"gtar"}},
    {u"application", u"x-windows-gadget", {u"gadget"}},
    {u"application", u"x-gzip", {u"gz"}},
    {u"application", u"x-javascript", {u"js"}},
    {u"application", u"x-shockwave-flash", {u"swf"}},
    {u"application", u"x-tar", {u"tar"}},
    {u"application", u"zip", {u"zip"}},
    {u"application", u"json", {u"json"}},
    {u"application", u"vnd.wap.wmlc", {u"wmlc"}},
    {u"application", u"vnd.wap.wmlscriptc", {u"wmlscriptc"}},
    {u"audio", u"basic", {u"au", u"snd"}},
    {u"audio", u"mid", {u"mid", u"rmi"}},
    {u"audio", u"mpeg", {u"mp3"}},
    {u"audio", u"x-aiff", {u"aif", u"aifc", u"aiff"}},
    {u"audio", u"x-mpegurl", {u"m3u"}},
    {u"audio", u"x-pn-realaudio", {u"ra", u"ram"}},
    {u"audio", u"x-wav", {u"wav"}},
    {u"image", u"bmp", {u"bmp", u"cur"}},
    {u"image", u"gif", {u"gif"}},
    {u"image", u"jpeg", {u"jpe", u"jpeg", u"jpg"}},
    {u"image", u"pipeg", {u"jfif"}},
    {u"image", u"tiff", {u"tif", u"tiff"}},
    {u"image", u"png", {u"png"}},
    {u"image", u"ico", {u"ico"}},
    {u"text", u"css", {u"css"}},
    {u"text", u"html", {u"htm", u"html"}},
    {u"text", u"plain", {u"txt"}},
    {u"text", u"vnd.wap.wml", {u"wml"}},
    {u"text", u"vnd.wap.wmlscript", {u"wmlscript"}},
    {u"video", u"mpeg", {u"mpeg"}},
    {u"video", u"quicktime", {u"quicktime"}},
    {u"video", u"x-msvideo", {u"x-msvideo"}},
    {u"video", u"x-sgi-movie", {u"x-sgi-movie"}},
};

// Protects both the pointer and the registration flag below.
std::mutex GVerrouMIMEtm;
// A plain pointer, freed by the process's finalisation only: that runs at
// exit, possibly after this unit's statics are destroyed, and a static owner
// would have freed the table already.
TTypesMIMECourants* GTypesCourantsMIMEtm = nullptr;
// Stays true after LibererMemoire, so a table rebuilt by a later lookup does not register the
// function a second time.
bool GFinalisationInscriteMIMEtm = false;

}  // namespace

TTypesMIME::TSousTypeMIME::TSousTypeMIME(UStringView ANom,
                                         std::initializer_list<UStringView> AExtensions)
    : FNom(ANom) {
  for (UStringView e : AExtensions) AjouterExtension(e);
}

// Stored in lower case and without a check for duplicates; the dot is not removed, so callers give
// "pdf", not ".pdf".
void TTypesMIME::TSousTypeMIME::AjouterExtension(UStringView AExtension) {
  FExtensions.push_back(MinusculesLocale(AExtension));
}

bool TTypesMIME::TSousTypeMIME::ContientLExtension(UStringView AExtension) const {
  for (const UString& e : FExtensions)
    if (ComparerSelonLocale(e, AExtension, NORM_IGNORECASE) == 0) return true;
  return false;
}

TTypesMIME::TTypeMIMEPrincipal::TTypeMIMEPrincipal(
    UStringView ANom, std::vector<std::unique_ptr<TSousTypeMIME>> ASousTypes)
    : FNom(ANom), FSousTypes(std::move(ASousTypes)) {}

// The reference stays valid when more subtypes are added: the vector moves its unique_ptr, not the
// objects they own. AjouterTypeMIME gives the same guarantee, and the constructor of
// TTypesMIMECourants relies on it.
TTypesMIME::TSousTypeMIME& TTypesMIME::TTypeMIMEPrincipal::AjouterSousType(
    std::unique_ptr<TSousTypeMIME> ASousType) {
  FSousTypes.push_back(std::move(ASousType));
  return *FSousTypes.back();
}

// The pointer returned belongs to this type and must not outlive it; null when no subtype has the
// extension.
const TTypesMIME::TSousTypeMIME* TTypesMIME::TTypeMIMEPrincipal::SousTypeDeLExtension(
    UStringView AExtension) const {
  for (const auto& s : FSousTypes)
    if (s->ContientLExtension(AExtension)) return s.get();
  return nullptr;
}

const TTypesMIME::TSousTypeMIME* TTypesMIME::TTypeMIMEPrincipal::SousTypeDeNom(
    UStringView ANom) const {
  for (const auto& s : FSousTypes)
    if (ComparerSelonLocale(s->Nom(), ANom, NORM_IGNORECASE) == 0) return s.get();
  return nullptr;
}

TTypesMIME::TTypesMIME(std::vector<std::unique_ptr<TTypeMIMEPrincipal>> ATypes)
    : FTypesMIME(std::move(ATypes)) {}

TTypesMIME::TTypeMIMEPrincipal& TTypesMIME::AjouterTypeMIME(
    std::unique_ptr<TTypeMIMEPrincipal> AType) {
  FTypesMIME.push_back(std::move(AType));
  return *FTypesMIME.back();
}

// The first match in table order wins when an extension is listed twice. Both outputs are written
// in either case, null when nothing is found, so no old value survives a failed search.
bool TTypesMIME::GetTypeEtSousTypeMIMEPourLExtension(UStringView AExtension,
                                                     const TTypeMIMEPrincipal*& AType,
                                                     const TSousTypeMIME*& ASousType) const {
  for (const auto& t : FTypesMIME)
    if (const TSousTypeMIME* s = t->SousTypeDeLExtension(AExtension)) {
      AType = t.get();
      ASousType = s;
      return true;
    }
  AType = nullptr;
  ASousType = nullptr;
  return false;
}

// Case counts here, unlike in SousTypeDeNom: "image" is found in the built-in table, "Image" is
// not.
bool TTypesMIME::GetTypeMIMEDeNom(UStringView ANom, const TTypeMIMEPrincipal*& AType) const {
  for (const auto& t : FTypesMIME)
    if (t->Nom() == ANom) {
      AType = t.get();
      return true;
    }
  AType = nullptr;
  return false;
}

// With the built-in table, "JPG" gives "image/jpeg". An extension found nowhere gives
// C_ApplicationBinary(), never an empty text.
UString TTypesMIME::StrMIMEPourLExtension(UStringView aExtension) const {
  const TTypeMIMEPrincipal* t = nullptr;
  const TSousTypeMIME* s = nullptr;
  if (!GetTypeEtSousTypeMIMEPourLExtension(aExtension, t, s)) return C_ApplicationBinary();
  return t->Nom() + u"/" + s->Nom();
}

TTypesMIMECourants::TTypesMIMECourants() {
  TTypeMIMEPrincipal* LType = nullptr;
  for (const auto& l : KTableMIMEtm) {
    // Compares with the last type only, so the rows of one principal type must stay together in
    // the table. A row placed apart would create a second type of the same name, which
    // GetTypeMIMEDeNom would never reach.
    if (!LType || LType->Nom() != l.Type)
      LType = &AjouterTypeMIME(std::make_unique<TTypeMIMEPrincipal>(
          l.Type, std::vector<std::unique_ptr<TSousTypeMIME>>{}));
    // Created without extensions, then filled one by one, because the row's null pointers cannot
    // become a UStringView.
    auto& LSousType = LType->AjouterSousType(
        std::make_unique<TSousTypeMIME>(l.SousType, std::initializer_list<UStringView>{}));
    for (const char16_t* e : l.Extensions)
      if (e) LSousType.AjouterExtension(e);
  }
}

UString TTypesMIMECourants::StrMIMEPourLExtension(UStringView aExtension) {
  // Held until the result is built, so LibererMemoire cannot delete the table during a search. The
  // text is returned by value and stays usable after the table is freed.
  std::lock_guard LVerrou(GVerrouMIMEtm);
  if (!GTypesCourantsMIMEtm) {
    GTypesCourantsMIMEtm = new TTypesMIMECourants();
    if (!GFinalisationInscriteMIMEtm) {
      GFinalisationInscriteMIMEtm = true;
      TClasseFinalisable::InscrirePourFinalisation(&TTypesMIMECourants::LibererMemoire);
    }
  }
  // The qualified name reaches the base's search. Unqualified, the call would come back to this
  // static method and block on the lock it already holds.
  return GTypesCourantsMIMEtm->TTypesMIME::StrMIMEPourLExtension(aExtension);
}

void TTypesMIMECourants::LibererMemoire() {
  std::lock_guard LVerrou(GVerrouMIMEtm);
  // The pointer is null again afterwards: a second call deletes nothing, and a later lookup builds
  // a new table instead of using freed memory.
  delete std::exchange(GTypesCourantsMIMEtm, nullptr);
}

}  // namespace tessaron
