// Zip archives written with libzip.
#include "foundation/systeme/CompresseurLibZip.h"

#include <zip.h>

#include <cstdlib>
#include <cstring>
#include <new>

#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Flux.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/Ressources.h"
#include "foundation/systeme/CvFile.h"
#include "foundation/systeme/CvPath.h"

namespace tessaron {

struct TCompresseurLibZip::TArchive {
  zip_t* Zip = nullptr;
};

namespace {

UString TexteZip(zip_t* AZip) { return DepuisUtf8(zip_strerror(AZip)); }

bool CommencePar(const UString& ATexte, const UString& APrefixe) {
  return ATexte.size() >= APrefixe.size() && ATexte.compare(0, APrefixe.size(), APrefixe) == 0;
}

}  // namespace

TCompresseurLibZip::TCompresseurLibZip() : FArchive(std::make_unique<TArchive>()) {}

TCompresseurLibZip::~TCompresseurLibZip() {
  if (FArchive->Zip && zip_close(FArchive->Zip) != 0) zip_discard(FArchive->Zip);
}

void TCompresseurLibZip::SetNomFichierZip(const UString& ANomFichierZip, bool AForcerExtensionZip) {
  Fermer();
  UString LNom = ANomFichierZip;
  if (AForcerExtensionZip) {
    UString LExtension = LNom.size() >= 4 ? LNom.substr(LNom.size() - 4) : UString();
    for (char16_t& c : LExtension)
      if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c + 32);
    if (LExtension != u".zip") LNom += u".zip";
  }
  int LErreur = 0;
  zip_t* z = zip_open(TPath::VersNatif(LNom).c_str(), ZIP_CREATE | ZIP_TRUNCATE, &LErreur);
  if (!z) {
    zip_error_t e;
    zip_error_init_with_code(&e, LErreur);
    const UString LTexte = DepuisUtf8(zip_error_strerror(&e));
    zip_error_fini(&e);
    throw Exception(Format(RS_CreationZipImpossible, {LNom, LTexte}));
  }
  FArchive->Zip = z;
  FNomFichierZip = LNom;
}

UString TCompresseurLibZip::NomEntree(const UString& ANomFichier, bool AAvecBaseDirectory) const {
  UString LNom = ANomFichier;
  for (char16_t& c : LNom)
    if (c == u'\\') c = u'/';
  if (AAvecBaseDirectory && !FBaseDirectory.empty()) {
    UString LBase = FBaseDirectory;
    for (char16_t& c : LBase)
      if (c == u'\\') c = u'/';
    if (LBase.back() != u'/') LBase += u'/';
    if (CommencePar(LNom, LBase)) LNom.erase(0, LBase.size());
  }
  // No drive, no root, no "." nor "..": the entry stays inside any folder it
  // is extracted to.
  if (LNom.size() >= 2 && LNom[1] == u':') LNom.erase(0, 2);
  UString r;
  size_t d = 0;
  while (d <= LNom.size()) {
    size_t f = LNom.find(u'/', d);
    if (f == UString::npos) f = LNom.size();
    const UString LComposant = LNom.substr(d, f - d);
    if (!LComposant.empty() && LComposant != u"." && LComposant != u"..") {
      if (!r.empty()) r += u'/';
      r += LComposant;
    }
    d = f + 1;
  }
  return r;
}

bool TCompresseurLibZip::AjouterFichier(const UString& ANomFichier, bool AAvecBaseDirectory,
                                        const UString& ANomFichierDisque) {
  if (!FArchive->Zip) throw EInvalidOperation(Charger(RS_ZipNonOuvert));
  const UString LFichier = ANomFichierDisque.empty() ? ANomFichier : ANomFichierDisque;
  if (!TFile::Exists(LFichier)) return false;
  zip_t* z = FArchive->Zip;
  zip_source_t* s = zip_source_file(z, TPath::VersNatif(LFichier).c_str(), 0, -1);
  if (!s) throw Exception(Format(RS_AjoutZipImpossible, {LFichier, FNomFichierZip, TexteZip(z)}));
  const std::string LEntree = VersUtf8(NomEntree(ANomFichier, AAvecBaseDirectory));
  if (zip_file_add(z, LEntree.c_str(), s, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
    zip_source_free(s);
    throw Exception(Format(RS_AjoutZipImpossible, {LFichier, FNomFichierZip, TexteZip(z)}));
  }
  ++FNombreFichiersArchives;
  return true;
}

bool TCompresseurLibZip::AjouterFichierDepuisStream(const UString& ANomFichier, TStream& AStream,
                                                    bool AAvecBaseDirectory) {
  if (!FArchive->Zip) throw EInvalidOperation(Charger(RS_ZipNonOuvert));
  if (dynamic_cast<TFileStream*>(&AStream) && !TFile::Exists(ANomFichier)) return false;
  zip_t* z = FArchive->Zip;
  // The content is taken now: the stream may change before the archive is written.
  const int64_t LPosition = AStream.GetPosition();
  const int64_t LTaille = AStream.GetSize();
  void* LContenu = std::malloc(LTaille > 0 ? static_cast<size_t>(LTaille) : 1);
  if (!LContenu) throw std::bad_alloc();
  try {
    AStream.SetPosition(0);
    if (LTaille > 0) AStream.ReadBuffer(LContenu, LTaille);
    AStream.SetPosition(LPosition);
  } catch (...) {
    std::free(LContenu);
    throw;
  }
  // libzip does not take ownership of an empty buffer.
  if (LTaille == 0) {
    std::free(LContenu);
    LContenu = nullptr;
  }
  zip_source_t* s = zip_source_buffer(z, LContenu, static_cast<zip_uint64_t>(LTaille), LContenu ? 1 : 0);
  if (!s) {
    std::free(LContenu);
    throw Exception(Format(RS_AjoutZipImpossible, {ANomFichier, FNomFichierZip, TexteZip(z)}));
  }
  const std::string LEntree = VersUtf8(NomEntree(ANomFichier, AAvecBaseDirectory));
  if (zip_file_add(z, LEntree.c_str(), s, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
    zip_source_free(s);
    throw Exception(Format(RS_AjoutZipImpossible, {ANomFichier, FNomFichierZip, TexteZip(z)}));
  }
  ++FNombreFichiersArchives;
  return true;
}

void TCompresseurLibZip::Fermer() {
  zip_t* z = FArchive->Zip;
  if (!z) return;
  FArchive->Zip = nullptr;
  if (zip_close(z) == 0) return;
  const UString LTexte = TexteZip(z);
  zip_discard(z);
  throw Exception(Format(RS_EcritureZipImpossible, {FNomFichierZip, LTexte}));
}

}  // namespace tessaron
