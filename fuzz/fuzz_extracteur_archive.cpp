// Fuzz target: an archive of outside (an upload, a received hosting file, a
// restore) read by the extractors: a complete base with a new name and
// every annexed kind (photos included) restored below a private folder, the simulation of
// the same, the coherence check of a hosting archive and the pull of the
// base into memory. The archive may be refused; nothing may crash or leak,
// no entry may land outside the destination and the kinds' folders, no
// link may be created, and no probe of a simulation may stay.
#include <stdlib.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Flux.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/serialisation/InformationApplication.h"
#include "school/archives/ExtracteurArchive.h"

using namespace tessaron;

namespace {

// A root of this process alone: "donnees" (the kinds' roots) and "d" (the
// base's destination) are restored into, "in.zip" is the input, "dehors"
// must stay empty.
struct TDossierFuzzExtracteur {
  std::filesystem::path Racine;
  TDossierFuzzExtracteur() {
    const char* LTmp = std::getenv("TMPDIR");
    std::string LModele =
        std::string(LTmp && *LTmp == '/' ? LTmp : "/tmp") + "/fuzz-extracteur-XXXXXX";
    if (!::mkdtemp(LModele.data())) std::abort();
    Racine = LModele;
  }
  ~TDossierFuzzExtracteur() {
    std::error_code e;
    std::filesystem::remove_all(Racine, e);
  }
  UString U(const char* ANom) const { return DepuisUtf8((Racine / ANom).string()); }
};

class TInformationFuzzExtracteur : public TObjetInterfacable,
                                   public virtual IInformationApplication {
 public:
  TS_CLASSE(TInformationFuzzExtracteur, TObjetInterfacable)
  TS_INTERFACES(IInformationApplication)
  explicit TInformationFuzzExtracteur(UString ADonnees)
      : TObjetInterfacable(true), FDonnees(std::move(ADonnees)) {}
  UString GetNomProduit() override { return u"Tessaron"; }
  UString VersionEnTexte(const TypeVersion& AVersion) override { return AVersion.EnChaine(); }
  TypeVersion GetVersion() override { return {7, 1, 3}; }
  UString GetRepertoireDonnees() override { return FDonnees; }

 private:
  UString FDonnees;
};

// Every path below the root must be one of the allowed places; no link anywhere.
void VerifierFuzzExtracteur(const std::filesystem::path& ARacine) {
  std::error_code e;
  for (auto it = std::filesystem::recursive_directory_iterator(ARacine, e);
       !e && it != std::filesystem::recursive_directory_iterator(); it.increment(e)) {
    if (it->is_symlink()) std::abort();
    const std::string r = it->path().lexically_relative(ARacine).string();
    const bool LPermis = r == "in.zip" || r == "dehors" || r == "d" || r == "donnees" ||
                         r.starts_with("d/") || r.starts_with("donnees/");
    if (!LPermis) std::abort();
    if (it->path().filename().string().starts_with(".sonde-")) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  static const TDossierFuzzExtracteur LDossier;
  static const bool LInscrit = [] {
    TSingletonDictionnaireExtensions::AjouterExtension(
        IInformationApplication::IID,
        IPtr<IInterface>(Nouveau<TInformationFuzzExtracteur>(LDossier.U("donnees/"))));
    return true;
  }();
  (void)LInscrit;
  std::error_code e;
  for (const char* d : {"d", "donnees", "dehors"}) {
    std::filesystem::remove_all(LDossier.Racine / d, e);
    std::filesystem::create_directories(LDossier.Racine / d, e);
  }
  {
    std::ofstream f(LDossier.Racine / "in.zip", std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(AOctets), static_cast<std::streamsize>(ATaille));
  }
  TMemoryStream LFlux;
  LFlux.WriteBuffer(AOctets, static_cast<int64_t>(ATaille));
  const TypeFichiersAnnexesArchives LTout =
      TMethodesFichiersAnnexesArchives::CardinalEnEnsemble(511);
  TConstructeurDescriptifAncienneBaseCompactee LAncien(u".kiv");
  try {
    TExtracteurArchiveBaseComplete x(LDossier.U("d"), &LAncien, u".kiv", u"Neuf", LTout);
    x.SimulerExtraction(LDossier.U("in.zip"));
    VerifierFuzzExtracteur(LDossier.Racine);
    x.Extraire(LFlux);
  } catch (const Exception&) {
  }
  VerifierFuzzExtracteur(LDossier.Racine);
  try {
    TExtracteurArchiveHebergement x(false, nullptr, u"", u"", LTout, u"");
    x.Extraire(LFlux, true);
  } catch (const Exception&) {
  }
  try {
    TMemoryStream LBase;
    TExtracteurArchiveAnneePrecedente::ExtraitFluxBase(LDossier.U("in.zip"), LBase);
  } catch (const Exception&) {
  }
  VerifierFuzzExtracteur(LDossier.Racine);
  return 0;
}
