// The auxiliary school bases: what their instanciator gives a base (read-only
// opening, plain lock counters, an inactive processing relay, the external
// files' configuration, no publication, none of the server's per-base
// objects), the worded refusal of a file held by another process or by the
// base in service, the debug observer that shows exactly with the trace
// option, and the provider reached through the list of open bases.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <typeinfo>

#include "database/FichierReseau.h"
#include "database/OptionsLibrairies.h"
#include "database/tests/ProcessusDetenteur.h"
#include "essais/ReglagesEssai.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/serialisation/Resultat.h"
#include "school/base/CompteursVerrouillages.h"
#include "school/base/ConfigurationFichierExterne.h"
#include "school/base/DebugNetBase.h"
#include "school/base/TachesAutoNebrix.h"
#include "school/files/InstanciateurBaseAuxiliaire.h"
#include "school/files/NetBaseSco.h"
#include "school/files/tests/BaseAuxiliaireEssai.h"
#include "school/frame/ProxiesServicesLocauxSco.h"
#include "school/model/settings/TableCP_FichierExterne.h"
#include "school/tasks/JournalisationOperationAbsence.h"
#include "service/application/LigneDeCommande.h"
#include "service/base/AbonneurTraitement.h"

namespace tessaron {
namespace instanciateur_base_auxiliaire_test {

class BaseAuxiliaire : public essai::BaseAuxiliaireEssai {
 protected:
  struct TBase {
    TBaseXi* Xi = nullptr;
    IPtr<TNetBase> Net;
    explicit TBase(IInstanciateurBase* AInstanciateur, uint32_t ANumero = 6) {
      AInstanciateur->Instancier(ANumero, Xi, Net);
    }
    ~TBase() { Liberer(); }
    void Liberer() {
      Net = nullptr;
      if (Xi) Xi->Detruire();
      Xi = nullptr;
    }
    TBaseXiSco* Sco() const { return dynamic_cast<TBaseXiSco*>(Xi); }
  };

  // Opens AFichier with the instanciator's own modes: "ouverte" or the
  // message of the worded refusal.
  static std::string Ouvrir(TBase& b, const UString& AFichier) {
    TypeModesOuverture LModes;
    b.Net->GetPersonnalisation()->GetModesOuvertureParDefaut(b.Net.get(), LModes);
    try {
      b.Net->SetChemin(AFichier, false);
      b.Net->OuvrirFichier(LModes, nullptr, nullptr);
      return "ouverte";
    } catch (const EExceptionVerrouillageFichier& x) {
      return x.GetResultat() ? VersUtf8(x.GetResultat()->GetMessage()) : "(sans résultat)";
    }
  }
  // Reads AFichier with the instanciator's own modes; raises on failure.
  static void Lire(TBase& b, const UString& AFichier) {
    IPtr<IErreur> e;
    b.Net->LireBaseDepuisFichiers(AFichier, {}, e, nullptr, nullptr, {}, nullptr);
  }
};

TEST_F(BaseAuxiliaire, CeQueRecoitUneBase) {
  TBase b(FInstanciateur.get());
  auto* LSco = dynamic_cast<TBaseXiSco*>(b.Xi);
  ASSERT_NE(LSco, nullptr);
  ASSERT_TRUE(b.Net);
  EXPECT_EQ(b.Net->GetBaseXi(), b.Xi);
  EXPECT_EQ(b.Net->GetNumeroBase(), 6u);

  TypeModesOuverture LModes;
  FInstanciateur->GetModesOuvertureParDefaut(b.Net.get(), LModes);
  EXPECT_EQ(LModes, TypeModesOuverture{GOF_LectureSeule});

  // Plain counters, nothing tied to a server.
  TCompteursVerrouillagesNebrix* c = LSco->GetCompteursVerrouillages();
  ASSERT_NE(c, nullptr);
  const TGestionCompteurVerrouillage& LCompactage = *c->PourCompactageCours();
  const TGestionCompteurVerrouillage& LAnnulations = *c->PourMajAnnulations();
  EXPECT_EQ(typeid(LCompactage), typeid(TGestionCompteurVerrouillage));
  EXPECT_EQ(typeid(LAnnulations), typeid(TGestionCompteurVerrouillage));

  auto* a = dynamic_cast<TAbonneurTraitement*>(
      b.Xi->GetObjetDeClasse(TAbonneurTraitement::ClasseStatique()));
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->Role(), cRoleInactif);

  // The school's stored base; once it has a path, the external-files table
  // has the school configuration of kinds and folders.
  EXPECT_TRUE(dynamic_cast<TNetBaseSco*>(b.Net.get()));
  b.Net->SetChemin(CheminU("bases/lycee.kiv"), false);
  TXiFichierExterne* LFichiers = LSco->XiFichierExterne();
  ASSERT_NE(LFichiers, nullptr);
  EXPECT_EQ(LFichiers->GetSousRepertoireGenre(1),
            TConfigurationFichierExterneSCO::SousRepertoire(1, 0));
  EXPECT_FALSE(LFichiers->GetRepertoireRacineGenre(1).empty());

  // Never published, not even after a reading.
  FInstanciateur->PublierBase(b.Net.get());
  EXPECT_EQ(FInstanciateur->GetNetBasePubliee(), nullptr);
  TBase d(FInstanciateur.get(), 7);
  FInstanciateur->PublierBase(d.Net.get());
  EXPECT_EQ(FInstanciateur->GetNetBasePubliee(), nullptr);
}

// A file held exclusively by another process: the opening stops with the
// worded message, which is never shown; a file the other process only
// writes still opens, read-only.
TEST_F(BaseAuxiliaire, FichierDetenuParUnAutreProcessus) {
  EcouterMessages();
  const UString LFichier = EcrireBase("base.kiv", 12);

  auto Lire = [&]() -> std::string {
    TBase b(FInstanciateur.get());
    TypeModesOuverture LModes;
    FInstanciateur->GetModesOuvertureParDefaut(b.Net.get(), LModes);
    try {
      b.Net->SetChemin(LFichier, false);
      b.Net->OuvrirFichier(LModes, nullptr, nullptr);
      return b.Net->GetModeOuverture() == GOF_LectureSeule ? "ouverte en lecture seule" : "ouverte";
    } catch (const EExceptionVerrouillageFichier& x) {
      return x.GetResultat() ? VersUtf8(x.GetResultat()->GetMessage()) : "(sans résultat)";
    }
  };
  {
    essai::TDetenteur LDetenteur(LFichier, GOF_LectureEcritureExclusive);
    ASSERT_TRUE(LDetenteur.Ouvert());
    EXPECT_EQ(Lire(), "la base " + Chemin("base.kiv") + " est en cours d'utilisation.");
  }
  {
    essai::TDetenteur LDetenteur(LFichier, GOF_LectureEcriture);
    ASSERT_TRUE(LDetenteur.Ouvert());
    EXPECT_EQ(Lire(), "ouverte en lecture seule");
  }
  EXPECT_TRUE(Montres.empty());
}

// The base in service holds its file exclusively (in this very process):
// the auxiliary opening is refused by the lock. Once it is let go, the
// auxiliary base opens read-only, without the server's per-base objects,
// and frees the file when it is released.
TEST_F(BaseAuxiliaire, BaseEnServiceEtBaseAuxiliaire) {
  EcouterMessages();
  const UString LFichier = EcrireBase("service.kiv", 21);
  auto Exclusif = [&] {
    return TFichierReseau::CreerFichier(LFichier, GOF_LectureEcritureExclusive, {}, false, false,
                                        false);
  };
  {
    IPtr<TFichierReseau> LService = Exclusif();
    TBase b(FInstanciateur.get());
    EXPECT_EQ(Ouvrir(b, LFichier),
              "la base " + Chemin("service.kiv") + " est en cours d'utilisation.");
  }
  TBase b(FInstanciateur.get());
  ASSERT_NO_THROW(Lire(b, LFichier));
  EXPECT_TRUE(b.Net->EstChargee());
  EXPECT_EQ(b.Net->GetModeOuverture(), GOF_LectureSeule);
  EXPECT_EQ(b.Sco()->GetTachesAuto(), nullptr);
  EXPECT_EQ(b.Xi->GetObjetDeClasse(TJournalisationOperationAbsence::ClasseStatique()), nullptr);
  EXPECT_EQ(FInstanciateur->GetNetBasePubliee(), nullptr);
  // Read-only: the base in service cannot take the file meanwhile.
  EXPECT_ANY_THROW(Exclusif());
  b.Liberer();
  EXPECT_NO_THROW(Exclusif());
  EXPECT_TRUE(Montres.empty());
}

// The debug observer receives the errors of a failed read: it shows them
// exactly when the trace option is set.
TEST_F(BaseAuxiliaire, ObservateurDeDebug) {
  EcouterMessages();
  const UString LFichier = EcrireBase("abimee.kiv", 3);
  // The file loses its last bytes: a section is cut.
  const auto LTaille = std::filesystem::file_size(Chemin("abimee.kiv"));
  std::filesystem::resize_file(Chemin("abimee.kiv"), LTaille - 3);
  essai::TReglageTemporaire LTrace(OptionsLibrairies().netbase.affichageTrace, false);
  for (const bool t : {false, true}) {
    SCOPED_TRACE(t);
    Montres.clear();
    OptionsLibrairies().netbase.affichageTrace = t;
    TBase b(FInstanciateur.get());
    // Only the option at the making of the base counts.
    OptionsLibrairies().netbase.affichageTrace = !t;
    EXPECT_ANY_THROW(Lire(b, LFichier));
    ASSERT_EQ(Montres.size(), t ? 1u : 0u);
    if (t) {
      EXPECT_EQ(Montres[0].second, "Erreur Base de données");
      EXPECT_FALSE(Montres[0].first.empty());
    }
  }
}

// The base's services are the container's, which the stored base owns and
// the school base uses.
TEST_F(BaseAuxiliaire, LeConteneurDesServicesEstLaListeDeLaBase) {
  TBase b(FInstanciateur.get());
  auto* LConteneur = dynamic_cast<TProxiesServicesLocauxSco*>(b.Net->GetListeProxies());
  ASSERT_NE(LConteneur, nullptr);
  EXPECT_EQ(b.Net->GetBaseXi()->ListeProxies(), LConteneur);
  EXPECT_GT(LConteneur->Nombre(), 0);
}

TEST_F(BaseAuxiliaire, FournisseurParLaListe) {
  EXPECT_THROW(InstanciateurBaseAuxiliaire(), EInvalidOperation);
  ASSERT_TRUE(AttacherFournisseur());
  // One provider per list.
  EXPECT_FALSE(AttacherFournisseurInstanciateurBaseAuxiliaire(
      FListe.get(), IPtr<IFournisseurInstanciateurBaseAuxiliaire>(
                        Nouveau<TFournisseurInstanciateurBaseAuxiliaireSco>())));
  IPtr<IInstanciateurBase> a = InstanciateurBaseAuxiliaire(), b = InstanciateurBaseAuxiliaire();
  EXPECT_TRUE(dynamic_cast<essai::TInstanciateurAuxiliaireEssai*>(a.get()));
  EXPECT_FALSE(a == b);
  EXPECT_EQ(FFournisseur->Appels, 2);
  // Without list.
  FInscriptions.Retirer(IListeNetBases::IID);
  EXPECT_THROW(InstanciateurBaseAuxiliaire(), EInvalidOperation);

  // The system's provider gives the school instanciator, a new one each time.
  auto p = Nouveau<TFournisseurInstanciateurBaseAuxiliaireSco>();
  IPtr<IInstanciateurBase> x, y;
  p->CreerInstanciateurBaseAuxiliaire(x);
  p->CreerInstanciateurBaseAuxiliaire(y);
  EXPECT_TRUE(dynamic_cast<TInstanciateurBaseAuxiliaireSco*>(x.get()));
  EXPECT_FALSE(x == y);
}

// The debug observer alone: the last error kept and taken once, shown only
// with its show flag, appended to the file that the command line names.
class DebugNetBaseSeul : public essai::DossierEssai {
 protected:
  void SetUp() override {
    DossierEssai::SetUp();
    IPtr<IPileGestionMessageSimple> LPile = Nouveau<TPileGestionMessageSimple>(
        IPtr<IGestionMessageSimple>(Nouveau<TGestionMessageSimpleCallback>(
            [this](const UString& m, const UString& t, int32_t) {
              Montres.push_back(VersUtf8(t) + ": " + VersUtf8(m));
              return IDYES;
            },
            false)));
    FPile.Ajouter(IPileGestionMessageSimple::IID, LPile);
  }
  void TearDown() override {
    TLigneDeCommande::DefinirParametres({});
    DossierEssai::TearDown();
  }
  std::vector<std::string> Montres;
  TInscriptionExtensions FPile;
};

TEST_F(DebugNetBaseSeul, DerniereErreurAfficheeEtJournalisee) {
  TLigneDeCommande::DefinirParametres(
      {u"/opt/tessaron/Tessaron", u"-logerreurbase", CheminU("erreurs.log")});
  for (const bool a : {false, true}) {
    SCOPED_TRACE(a);
    Montres.clear();
    auto d = Nouveau<TDebugNetBase>(a);
    // Nothing for a read or write without error.
    d->RecevoirErreur(nullptr, nullptr);
    EXPECT_EQ(d->DerniereErreur(), u"");
    d->RecevoirErreur(nullptr, Nouveau<TErreur>(u"section coupée"));
    EXPECT_EQ(d->DerniereErreur(), u"section coupée");
    EXPECT_EQ(d->DerniereErreur(), u"");
    EXPECT_EQ(Montres, a ? std::vector<std::string>{"Erreur Base de données: section coupée"}
                         : std::vector<std::string>{});
  }
  // Both errors appended, in UTF-8.
  EXPECT_EQ(Lire("erreurs.log"), "section coupée\r\nsection coupée\r\n");
}

}  // namespace instanciateur_base_auxiliaire_test
}  // namespace tessaron
