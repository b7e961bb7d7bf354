// The complete base stream (the whole file, or without some stored tables)
// and the skeleton manager of a base whose file, in the tests' walkable
// layout, lies in a test folder: the rebuild of the skeleton, the minimal
// answer that rebuilds the server's file from the client's copy, each
// fallback to the complete stream, and the failures that must reach the
// caller rather than send a truncated stream; last, the same over a school
// base file in the school's own layout.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "database/NetBase.h"
#include "database/SqueletteNetFichier.h"
#include "essais/DossierEssai.h"
#include "essais/JournalEssai.h"
#include "essais/NetBaseEssai.h"
#include "essais/SqueletteEssai.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "school/files/FluxCompletBase.h"
#include "school/files/GestionSqueletteNetBase.h"
#include "school/files/InstanciateurBaseAuxiliaire.h"
#include "school/files/ListeNetFormatterClassSco.h"
#include "school/files/tests/BaseAuxiliaireEssai.h"

namespace tessaron {
namespace gestion_squelette_test {

using essai::ImageBaseEssai;
using essai::TTableImageEssai;

// The plain container over the layouts of the list it is given.
class TPersonnalisationSqueletteEssai : public TPersonnalisationNetBase {
 public:
  TS_CLASSE(TPersonnalisationSqueletteEssai, TPersonnalisationNetBase)
  using TPersonnalisationNetBase::TPersonnalisationNetBase;
  void CreerFichierNetBase(TNetBase* ABase, IPtr<IFichierNetBase>& AFichier) override {
    AFichier =
        Nouveau<TFichierNetBase>(static_cast<INetBaseFichier*>(ABase),
                                 TBinaryFormatterClass::De<TBinaryFormatter>(), UString(u".ess"));
  }
  void PublierBase(TNetBase*) override {}
  void DepublierBase(TNetBase*) override {}
};

// The standard cutter with fingerprints cut to 16 bytes.
class TDecoupeurCourtEssai : public TObjetInterfacable, public virtual IDecoupeurDonneesBrutes {
 public:
  TS_CLASSE(TDecoupeurCourtEssai, TObjetInterfacable)
  TS_INTERFACES(IDecoupeurDonneesBrutes)
  TDecoupeurCourtEssai() : TObjetInterfacable(true) {}
  int32_t GetTailleEmpreinte() override { return 16; }
  void Decouper(TypeGenreElementSquelette AGenre, const std::vector<uint8_t>& ADonnees,
                TypeTableauInfosDonneesBrute& ABlocs) override {
    FStandard->Decouper(AGenre, ADonnees, ABlocs);
    for (auto& b : ABlocs) b.Empreinte.resize(16);
  }

 private:
  IPtr<TDecoupeurDonneesBrutesStandard> FStandard = Nouveau<TDecoupeurDonneesBrutesStandard>();
};

std::vector<std::pair<int32_t, UString>> Articles(int32_t ANombre, int32_t AGeneration) {
  std::vector<std::pair<int32_t, UString>> r;
  for (int32_t i = 0; i < ANombre; ++i)
    r.emplace_back(i * 10 + AGeneration, u"article numéro " + DepuisUtf8(std::to_string(i)));
  return r;
}

// Tables A, B and C; B spans several blocks, of which AGeneration changes
// the first and the last (sizes kept, so that the other blocks stay).
std::vector<TTableImageEssai> Tables(int32_t AGeneration) {
  auto LB = Articles(8000, 0);
  LB.front().second.back() = static_cast<char16_t>(u'0' + AGeneration);
  LB.back().second.back() = static_cast<char16_t>(u'0' + AGeneration);
  return {{u"A", Articles(3, 0)}, {u"B", LB}, {u"C", Articles(20, AGeneration)}};
}

std::vector<TTableImageEssai> Sans(std::vector<TTableImageEssai> ATables, const UString& ANom) {
  std::erase_if(ATables, [&](const TTableImageEssai& t) { return t.first == ANom; });
  return ATables;
}

// The complete stream's parts: path and file.
struct TFluxCompletLu {
  UString Chemin;
  std::vector<uint8_t> Fichier;
};

TFluxCompletLu LireFluxComplet(const std::vector<uint8_t>& AOctets) {
  TMemoryStream m(AOctets);
  auto f = Nouveau<TBinaryFormatterWithSize>(ENC_UTF8, false, &m);
  TFluxCompletLu r;
  EXPECT_NE(f->LireString(r.Chemin), -1);
  TMemoryStream LFichier;
  EXPECT_NE(f->LireFlux(&LFichier), -1);
  EXPECT_EQ(m.Restant(), 0);
  r.Fichier = LFichier.Octets();
  r.Fichier.resize(static_cast<size_t>(LFichier.GetSize()));
  return r;
}

class GestionSqueletteNetBase : public essai::DossierEssai {
 protected:
  void SetUp() override {
    DossierEssai::SetUp();
    FJournal.Ajouter(IAdminJournalEvenement::IID,
                     IPtr<IInterface>(static_cast<IAdminJournalEvenement*>(Journal.get())));
  }
  void TearDown() override {
    Gestion = nullptr;
    Base = nullptr;
    DossierEssai::TearDown();
  }

  // The base over "base.ess" holding AImage (none written when empty),
  // opened when AOuvrir, read with the layouts of AListe.
  void OuvrirBase(const std::vector<uint8_t>& AImage, bool AOuvrir = true,
                  IPtr<IListeNetFormatterClass> AListe = Nouveau<essai::TListeSqueletteEssai>()) {
    if (!AImage.empty()) Ecrire("base.ess", std::string(AImage.begin(), AImage.end()));
    Base = Nouveau<TNetBase>(0u, nullptr, 0u,
                             Nouveau<TPersonnalisationSqueletteEssai>(std::move(AListe)), nullptr);
    ASSERT_TRUE(Base->SetChemin(CheminU("base.ess"), false));
    if (AOuvrir) {
      IPtr<IErreur> e;
      Base->GetFichierNetBase()->Ouvrir(GOF_LectureSeule, false, e);
      ASSERT_FALSE(e);
    }
    Gestion = Nouveau<TGestionSqueletteNetBase>(Base.get());
  }
  std::vector<uint8_t> FluxComplet(const std::vector<UString>& AFiltre = {}) {
    TMemoryStream m;
    EcrireFluxCompletBase(Base.get(), AFiltre, &m);
    return m.Octets();
  }
  // The answer to AEmpreintes; AComplet tells which stream it is.
  std::vector<uint8_t> Reponse(const std::vector<uint8_t>& AEmpreintes, bool& AComplet,
                               const std::vector<UString>& AFiltre = {}) {
    std::vector<uint8_t> r;
    AComplet = false;
    Trace.clear();
    Gestion->FabriquerFlux(AEmpreintes, AFiltre, r, &Trace, AComplet);
    return r;
  }
  bool TraceContient(const std::string& ATexte) const {
    for (const UString& l : Trace)
      if (VersUtf8(l).find(ATexte) != std::string::npos) return true;
    return false;
  }

  IPtr<essai::TJournalEssai> Journal = Nouveau<essai::TJournalEssai>();
  TInscriptionExtensions FJournal;
  IPtr<TNetBase> Base;
  IPtr<TGestionSqueletteNetBase> Gestion;
  TTraceFluxMinimal Trace;
};

// The file that a client rebuilds from a minimal stream over its copy.
std::vector<uint8_t> Reconstituer(const std::vector<uint8_t>& AMinimal,
                                  const std::vector<uint8_t>& ACopie) {
  auto LSquelette =
      essai::SqueletteEssai(ACopie, TDecoupeurDonneesBrutesStandard::KTailleBlocServeur);
  TMemoryStream f(ACopie);
  auto b = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &f);
  return TUtilitairesSqueletteNetFichier::ReconstituerFluxComplet(AMinimal, b.get(), *LSquelette);
}

std::vector<uint8_t> Empreintes(const std::vector<uint8_t>& ACopie) {
  auto LSquelette =
      essai::SqueletteEssai(ACopie, TDecoupeurDonneesBrutesStandard::KTailleBlocServeur);
  return TUtilitairesSqueletteNetFichier::SerialiserEmpreintes(*LSquelette);
}

// Counts the rebuilds the stored base asks for.
class TGestionSqueletteCompteur : public TObjetInterfacable,
                                  public virtual IGestionSqueletteNetBase {
 public:
  TS_CLASSE(TGestionSqueletteCompteur, TObjetInterfacable)
  TS_INTERFACES(IGestionSqueletteNetBase)
  TGestionSqueletteCompteur() : TObjetInterfacable(true) {}
  void ReconstruireSquelette() override { ++Reconstructions; }
  void FabriquerFlux(const std::vector<uint8_t>&, const std::vector<UString>&,
                     std::vector<uint8_t>&, TTraceFluxMinimal*, bool&) override {}
  int32_t Reconstructions = 0;
};

}  // namespace gestion_squelette_test

using namespace gestion_squelette_test;

// --- The complete stream

TEST_F(GestionSqueletteNetBase, FluxCompletCheminPuisFichierEntier) {
  const auto LImage = ImageBaseEssai(Tables(1), u"réglages", 2);
  OuvrirBase(LImage);
  const TFluxCompletLu r = LireFluxComplet(FluxComplet());
  EXPECT_EQ(r.Chemin, CheminU("base.ess"));
  EXPECT_EQ(r.Fichier, LImage);
}

TEST_F(GestionSqueletteNetBase, FluxFiltreSansLesTablesNommees) {
  struct TCas {
    const char* Nom;
    std::vector<UString> Filtre;
    std::vector<uint8_t> Attendu;
  };
  const auto LTables = Tables(1);
  const TCas LCas[] = {
      // The table left out, the header's count lowered, the commands kept.
      {"B", {u"B"}, ImageBaseEssai(Sans(LTables, u"B"), u"réglages", 2)},
      {"A et C", {u"C", u"A"}, ImageBaseEssai(Sans(Sans(LTables, u"A"), u"C"), u"réglages", 2)},
      // A name the file does not hold changes nothing, the count included.
      {"inconnue", {u"Z"}, ImageBaseEssai(LTables, u"réglages", 2)},
      {"inconnue et B", {u"Z", u"B"}, ImageBaseEssai(Sans(LTables, u"B"), u"réglages", 2)},
  };
  OuvrirBase(ImageBaseEssai(LTables, u"réglages", 2));
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    const TFluxCompletLu r = LireFluxComplet(FluxComplet(c.Filtre));
    EXPECT_EQ(r.Chemin, CheminU("base.ess"));
    EXPECT_EQ(r.Fichier, c.Attendu);
  }
}

TEST_F(GestionSqueletteNetBase, FluxFiltreDUnFichierQueSaMiseEnPageNeParcourtPas) {
  // A layout that cannot walk its file sends it whole.
  const auto LImage = ImageBaseEssai(Tables(1));
  OuvrirBase(LImage, true, Nouveau<essai::TListeSectionsEssai>());
  EXPECT_EQ(LireFluxComplet(FluxComplet({u"B"})).Fichier, LImage);
}

TEST_F(GestionSqueletteNetBase, EchecsDuFluxCompletTransmis) {
  // The file is not open: no stream that looks complete.
  OuvrirBase(ImageBaseEssai(Tables(1)), false);
  std::filesystem::remove(Chemin("base.ess"));
  EXPECT_THROW(FluxComplet(), EExceptionEcritureFichier);
  // A file that no layout of the base reads cannot be filtered.
  Ecrire("autre.ess", "ceci n'est pas une base");
  auto LBase = Nouveau<TNetBase>(
      0u, nullptr, 0u,
      Nouveau<TPersonnalisationSqueletteEssai>(Nouveau<essai::TListeSqueletteEssai>()), nullptr);
  ASSERT_TRUE(LBase->SetChemin(CheminU("autre.ess"), false));
  IPtr<IErreur> e;
  LBase->GetFichierNetBase()->Ouvrir(GOF_LectureSeule, false, e);
  TMemoryStream m;
  EXPECT_THROW(EcrireFluxCompletBase(LBase.get(), {u"B"}, &m), EExceptionFormatFichierInconnu);
  // A base without file container.
  auto LSansConteneur = Nouveau<TNetBase>(0u, nullptr, 0u, nullptr, nullptr);
  EXPECT_THROW(EcrireFluxCompletBase(LSansConteneur.get(), {}, &m), EExceptionEcritureFichier);
}

// --- The skeleton manager

TEST_F(GestionSqueletteNetBase, ReconstructionParLaBaseEnService) {
  OuvrirBase(ImageBaseEssai(Tables(1)));
  Base->SetGestionSquelette(IPtr<IGestionSqueletteNetBase>(Gestion));
  EXPECT_EQ(Gestion->Squelette(), nullptr);
  Base->SetSqueletteActif(true);
  ASSERT_NE(Gestion->Squelette(), nullptr);
  // PARAMETRES and the three tables, 32-byte fingerprints.
  EXPECT_EQ(Gestion->Squelette()->GetNombreElements(), 4);
  EXPECT_EQ(Gestion->Squelette()->FTailleEmpreinte, 32u);
}

TEST_F(GestionSqueletteNetBase, ReconstructionApresMiseEnServiceLectureEtEcriture) {
  // The tests' stored base of two tables, written once, then read again.
  TGestionnaireInvocateursMultiples LNotifications;
  auto* LXi = CreerNonCompte<essai::TBaseNBXi>();
  {
    auto LNet = Nouveau<essai::TNetBaseNB>(0u, LXi, 0u, Nouveau<essai::TPersonnalisationNB>(),
                                           &LNotifications);
    auto LCompteur = Nouveau<TGestionSqueletteCompteur>();
    LNet->SetGestionSquelette(IPtr<IGestionSqueletteNetBase>(LCompteur));
    IPtr<IErreur> e;
    LNet->TerminerLecture(nullptr, true, e);
    LNet->CreerBase(CheminU("ecole.nbe"), {}, e, {}, nullptr);
    ASSERT_TRUE(LNet->EstChargee());
    // Not in service: nothing rebuilt.
    LNet->LireBaseDepuisFichiers(CheminU("ecole.nbe"), {}, e, nullptr, nullptr, {}, nullptr);
    EXPECT_EQ(LCompteur->Reconstructions, 0);
    LNet->SetSqueletteActif(true);
    EXPECT_EQ(LCompteur->Reconstructions, 1);
    LNet->SetSqueletteActif(true);
    EXPECT_EQ(LCompteur->Reconstructions, 1);
    LNet->EnregistrerBase({}, e, 0, nullptr);
    EXPECT_EQ(LCompteur->Reconstructions, 2);
    LNet->LireBaseDepuisFichiers(CheminU("ecole.nbe"), {}, e, nullptr, nullptr, {}, nullptr);
    EXPECT_EQ(LCompteur->Reconstructions, 3);
    // A read that fails leaves the base closed: nothing to rebuild from.
    Ecrire("ecole.nbe", "NB abîmé");
    EXPECT_THROW(
        LNet->LireBaseDepuisFichiers(CheminU("ecole.nbe"), {}, e, nullptr, nullptr, {}, nullptr),
        Exception);
    EXPECT_EQ(LCompteur->Reconstructions, 3);
  }
  LXi->Detruire();
}

TEST_F(GestionSqueletteNetBase, ReconstructionImpossibleSansSquelette) {
  OuvrirBase(ImageBaseEssai(Tables(1)));
  Gestion->ReconstruireSquelette();
  ASSERT_NE(Gestion->Squelette(), nullptr);
  // The file closed: the former skeleton does not stay.
  Base->GetFichierNetBase()->Fermer();
  Gestion->ReconstruireSquelette();
  EXPECT_EQ(Gestion->Squelette(), nullptr);
  ASSERT_FALSE(Journal->Evenements.empty());
  EXPECT_NE(VersUtf8(Journal->Evenements.back()).find("ERR: Squelette de la base impossible"),
            std::string::npos);
}

TEST_F(GestionSqueletteNetBase, FluxMinimalReconstitueLeFichierDuServeur) {
  const auto LServeur = ImageBaseEssai(Tables(2), u"réglages", 1);
  const auto LCopie = ImageBaseEssai(Tables(1), u"réglages", 1);
  OuvrirBase(LServeur);
  Gestion->ReconstruireSquelette();
  bool LComplet = true;
  const auto LMinimal = Reponse(Empreintes(LCopie), LComplet);
  EXPECT_FALSE(LComplet);
  EXPECT_LT(LMinimal.size(), LServeur.size() / 2);
  EXPECT_EQ(Reconstituer(LMinimal, LCopie), LServeur);
  // Without table B: the client rebuilds the file less B.
  const auto LFiltre = Reponse(Empreintes(LCopie), LComplet, {u"B"});
  EXPECT_FALSE(LComplet);
  EXPECT_EQ(Reconstituer(LFiltre, LCopie), ImageBaseEssai(Sans(Tables(2), u"B"), u"réglages", 1));
}

TEST_F(GestionSqueletteNetBase, RepliSurLeFluxComplet) {
  const auto LServeur = ImageBaseEssai(Tables(2));
  const auto LCopie = ImageBaseEssai(Tables(1));
  // The client's copy with fingerprints of 16 bytes.
  std::vector<uint8_t> LCourtes;
  {
    TMemoryStream f(LCopie);
    auto LFormateur = Nouveau<essai::TNetFormatterSqueletteEssai>(ENC_UTF8, false, &f);
    auto LDecoupeur = Nouveau<TDecoupeurCourtEssai>();
    LCourtes = TUtilitairesSqueletteNetFichier::SerialiserEmpreintes(
        *ConstruireSquelette(LFormateur.get(), LDecoupeur.get()));
  }
  struct TCas {
    const char* Nom;
    bool AvecSquelette;
    std::vector<uint8_t> Empreintes;
    const char* LigneTrace;  // nullptr: none expected
  };
  const TCas LCas[] = {
      {"sans squelette", false, Empreintes(LCopie), nullptr},
      {"sans empreintes", true, {}, nullptr},
      {"empreintes illisibles", true, {1, 2, 3}, nullptr},
      {"tailles differentes", true, LCourtes, "Tailles empreintes client et serveur différentes"},
      // A copy of other tables: the records do not match the skeleton.
      {"autres tables", true, Empreintes(ImageBaseEssai(Sans(Tables(1), u"C"))), nullptr},
  };
  OuvrirBase(LServeur);
  const auto LAttendu = FluxComplet();
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    if (c.AvecSquelette)
      Gestion->ReconstruireSquelette();
    else
      Gestion = Nouveau<TGestionSqueletteNetBase>(Base.get());
    bool LComplet = false;
    EXPECT_EQ(Reponse(c.Empreintes, LComplet), LAttendu);
    EXPECT_TRUE(LComplet);
    if (c.LigneTrace) {
      EXPECT_TRUE(TraceContient(c.LigneTrace));
    }
  }
}

TEST_F(GestionSqueletteNetBase, RepliSurLeFluxCompletApresUneException) {
  const auto LServeur = ImageBaseEssai(Tables(2));
  OuvrirBase(LServeur);
  Gestion->ReconstruireSquelette();
  // The file shrinks behind the skeleton: the minimal stream raises on the
  // missing bytes, the complete stream of the file as it is goes instead.
  std::filesystem::resize_file(Chemin("base.ess"), LServeur.size() - 100);
  bool LComplet = false;
  const auto r = Reponse(Empreintes(ImageBaseEssai(Tables(1))), LComplet);
  EXPECT_TRUE(LComplet);
  EXPECT_TRUE(TraceContient("Exception FabriquerFluxMinimal : "));
  EXPECT_EQ(LireFluxComplet(r).Fichier,
            std::vector<uint8_t>(LServeur.begin(), LServeur.end() - 100));
}

TEST_F(GestionSqueletteNetBase, EchecDuFluxCompletDeRepliTransmis) {
  OuvrirBase(ImageBaseEssai(Tables(1)), false);
  std::filesystem::remove(Chemin("base.ess"));
  std::vector<uint8_t> r{7};
  bool LComplet = false;
  EXPECT_THROW(Gestion->FabriquerFlux({}, {}, r, nullptr, LComplet), EExceptionEcritureFichier);
  EXPECT_EQ(r, std::vector<uint8_t>{7});
}

// The school's instanciator of auxiliary bases, without the patchers (which
// want the standard records a base created empty lacks).
class TInstanciateurScoSansPatcheursEssai : public TInstanciateurBaseAuxiliaireSco {
 public:
  TS_CLASSE(TInstanciateurScoSansPatcheursEssai, TInstanciateurBaseAuxiliaireSco)

 protected:
  bool AvecPatcheurs() override { return false; }
};

// A new school base file in the school's own layout: the server's skeleton,
// and a client whose copy differs in one text gets a minimal stream that
// rebuilds the server's file.
TEST_F(GestionSqueletteNetBase, BaseScolaireRebatieParLeFluxMinimal) {
  TInscriptionExtensions LInscription(
      IInformationApplication::IID,
      IPtr<IInterface>(Nouveau<essai::TInformationApplicationAuxiliaireEssai>()));
  auto LInstanciateur = Nouveau<TInstanciateurScoSansPatcheursEssai>();
  TBaseXi* x = nullptr;
  IPtr<TNetBase> n;
  LInstanciateur->Instancier(0, x, n);
  IPtr<IErreur> e;
  n->CreerNouvelleBase(CheminU("ecole.kiv"), {GOF_LectureEcriture}, e, {}, nullptr, nullptr);
  ASSERT_FALSE(e) << essai::MessagesResultat(e);
  const std::string LServeur = Lire("ecole.kiv");
  ASSERT_EQ(LServeur.substr(0, 4), std::string("\x53\x16\x01\x03", 4));
  // The client's copy: one text of the parameters changed, same size.
  std::string LAvant = LServeur;
  const size_t LTexte = LAvant.find("Ici, vous pouvez");
  ASSERT_NE(LTexte, std::string::npos);
  LAvant[LTexte] = 'X';

  auto LGestion = Nouveau<TGestionSqueletteNetBase>(n.get());
  LGestion->ReconstruireSquelette();
  ASSERT_NE(LGestion->Squelette(), nullptr);
  EXPECT_GE(LGestion->Squelette()->GetNombreElements(), 2);
  // The client's side: its copy walked by the same layout.
  const std::vector<uint8_t> LCopie(LAvant.begin(), LAvant.end());
  TMemoryStream LFluxCopie(LCopie);
  auto LLecteurCopie = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LFluxCopie);
  TNetFormatterPossede LFormatCopie =
      ClasseNetFormatter<TNetFormatterSco22>()->CreerSur(LLecteurCopie.get());
  auto LDecoupeur = Nouveau<TDecoupeurDonneesBrutesStandard>();
  const auto LSqueletteCopie = ConstruireSquelette(LFormatCopie.get(), LDecoupeur.get());
  std::vector<uint8_t> LMinimal;
  bool LComplet = true;
  LGestion->FabriquerFlux(TUtilitairesSqueletteNetFichier::SerialiserEmpreintes(*LSqueletteCopie),
                          {}, LMinimal, nullptr, LComplet);
  EXPECT_FALSE(LComplet);
  LFluxCopie.SetPosition(0);
  const auto LRebatie = TUtilitairesSqueletteNetFichier::ReconstituerFluxComplet(
      LMinimal, LLecteurCopie.get(), *LSqueletteCopie);
  EXPECT_EQ(std::string(LRebatie.begin(), LRebatie.end()), LServeur);

  LGestion = nullptr;
  n->FermerBase();
  n = nullptr;
  x->Detruire();
}

}  // namespace tessaron
