// Fuzz target: a zip archive of outside (an upload or a backup) that may hold
// a base: described for the listing of the directory manager, then its first
// base extracted into the private temporary folder and removed, then the
// identity card of that base read through a throw-away auxiliary base (the
// tests' section layout). Nothing may crash or leak, no extracted file may
// stay behind, and the list of open bases and the current rank come back as
// they were.
#include <stdlib.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "essais/SectionsEssai.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/RepertoireTemporaire.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/serialisation/InformationApplication.h"
#include "school/base/CarteIdentiteSco.h"
#include "school/files/GestionnaireRepertoire.h"
#include "school/files/InstanciateurBaseAuxiliaire.h"
#include "school/files/ListeNetBases.h"
#include "school/files/UtilitaireParametresBase.h"
#include "school/files/UtilitaireParametresBaseArchive.h"

using namespace tessaron;

namespace {

// A temporary root of this process alone (TMPDIR, set before the private
// temporary folder is first asked for): the extracted files of other
// processes of the user never show in it. Holds the folder listed, with the
// archive of each input; removed at the end.
struct TDossierFuzzBaseArchive {
  std::filesystem::path Racine;
  std::filesystem::path Base;
  TDossierFuzzBaseArchive() {
    const char* LTmp = std::getenv("TMPDIR");
    std::string LModele =
        std::string(LTmp && *LTmp == '/' ? LTmp : "/tmp") + "/fuzz-base-archive-XXXXXX";
    if (!::mkdtemp(LModele.data())) std::abort();
    Racine = LModele;
    ::setenv("TMPDIR", LModele.c_str(), 1);
    if (!std::filesystem::path(VersUtf8(RepertoireTemporairePrive())).string().starts_with(LModele))
      std::abort();  // asked for before: shared with other processes
    Base = Racine / "liste";
    std::filesystem::create_directory(Base);
  }
  ~TDossierFuzzBaseArchive() {
    std::error_code e;
    std::filesystem::remove_all(Racine, e);
  }
};

// The extracted bases of the temporary folder ("{GUID}.kiv").
std::set<std::string> BasesExtraites() {
  std::set<std::string> r;
  std::error_code e;
  for (std::filesystem::directory_iterator it(VersUtf8(RepertoireTemporairePrive()), e), fin;
       !e && it != fin; it.increment(e)) {
    const std::string n = it->path().filename().string();
    if (n.size() == 42 && n.front() == '{' && n.ends_with("}.kiv")) r.insert(n);
  }
  return r;
}

class TInstanciateurFuzzBaseArchive : public TInstanciateurBaseAuxiliaireSco {
 public:
  TS_CLASSE(TInstanciateurFuzzBaseArchive, TInstanciateurBaseAuxiliaireSco)
  void GetListeNetFormatterClass(IPtr<IListeNetFormatterClass>& AListe) override {
    AListe = FListe;
  }

 private:
  IPtr<IListeNetFormatterClass> FListe = Nouveau<essai::TListeSectionsEssai>();
};

// The running program's version, which the auxiliary bases read with.
class TInformationFuzzBaseArchive : public TObjetInterfacable,
                                    public virtual IInformationApplication {
 public:
  TS_CLASSE(TInformationFuzzBaseArchive, TObjetInterfacable)
  TS_INTERFACES(IInformationApplication)
  TInformationFuzzBaseArchive() : TObjetInterfacable(true) {}
  UString GetNomProduit() override { return u"Tessaron"; }
  UString VersionEnTexte(const TypeVersion& AVersion) override { return AVersion.EnChaine(); }
  TypeVersion GetVersion() override { return {24, 0, 5, 14}; }
};

// The list of open bases of the process and the application information,
// registered once.
IPtr<TListeNetBases> ListeFuzzBaseArchive() {
  static IPtr<TListeNetBases> LListe = [] {
    auto l =
        Nouveau<TListeNetBases>(IPtr<IInstanciateurBase>(Nouveau<TInstanciateurFuzzBaseArchive>()));
    TSingletonDictionnaireExtensions::AjouterExtension(IListeNetBases::IID, IPtr<IInterface>(l));
    TSingletonDictionnaireExtensions::AjouterExtension(
        IInformationApplication::IID, IPtr<IInterface>(Nouveau<TInformationFuzzBaseArchive>()));
    return l;
  }();
  return LListe;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  static const TDossierFuzzBaseArchive LDossier;
  static IPtr<TGestionnaireRepertoire> LGestionnaire = [] {
    auto g = Nouveau<TGestionnaireRepertoire>(u".kiv", std::vector<UString>{u".zip"},
                                              std::vector<UString>{}, nullptr);
    g->DefinirRepertoire(u"FUZZ", u"Bases", DepuisUtf8(LDossier.Base.string()), true);
    return g;
  }();
  const std::filesystem::path LArchive = LDossier.Base / "archive.zip";
  {
    std::ofstream f(LArchive, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(AOctets), static_cast<std::streamsize>(ATaille));
  }
  UString LXml;
  LGestionnaire->ListerBases({u"Bases"}, LXml);
  const std::set<std::string> LAvant = BasesExtraites();
  try {
    TExtractionBaseArchive x(DepuisUtf8(LArchive.string()), u".kiv", 4 << 20);
  } catch (const Exception&) {
  }
  IPtr<TListeNetBases> LListe = ListeFuzzBaseArchive();
  UString LCarte;
  LireEtVerifierCarteIdentiteDansArchive(DepuisUtf8(LArchive.string()), u".kiv", LCarte, u"Base",
                                         nullptr);
  auto LCarteSco = Nouveau<TCarteIdentiteBaseSco>();
  LireCarteIdentiteBaseDansArchive(DepuisUtf8(LArchive.string()), u".kiv", *LCarteSco, LCarte,
                                   nullptr);
  if (LListe->PremierRangLibre(-1) != 0 || LListe->BaseExiste(1) || GetRangBaseCourante() != 0)
    std::abort();  // a throw-away base or its rank stayed
  for (const std::string& n : BasesExtraites())
    if (!LAvant.contains(n)) std::abort();  // an extracted file stayed
  return 0;
}
