// The auxiliary school bases: what their instanciator gives a base (read-only
// opening, plain lock counters, an inactive processing relay, no
// publication), the worded refusal of a file another process holds, and the
// provider reached through the list of open bases.
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

#include "database/tests/ProcessusDetenteur.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/objets/I_MessageSimple.h"
#include "school/base/CompteursVerrouillages.h"
#include "school/base/InstanciateurBaseAuxiliaire.h"
#include "school/base/tests/BaseAuxiliaireEssai.h"
#include "service/AbonneurTraitement.h"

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
    ~TBase() {
      Net = nullptr;
      if (Xi) Xi->Detruire();
    }
  };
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
  std::vector<std::string> LMontres;
  IPtr<IPileGestionMessageSimple> LPile = Nouveau<TPileGestionMessageSimple>(
      IPtr<IGestionMessageSimple>(Nouveau<TGestionMessageSimpleCallback>(
          [&](const UString& m, const UString&, int32_t) {
            LMontres.push_back(VersUtf8(m));
            return IDYES;
          },
          false)));
  TSingletonDictionnaireExtensions::AjouterExtension(IPileGestionMessageSimple::IID, LPile);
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
  EXPECT_TRUE(LMontres.empty());
  TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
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
  TSingletonDictionnaireExtensions::SupprimerExtension(IListeNetBases::IID);
  EXPECT_THROW(InstanciateurBaseAuxiliaire(), EInvalidOperation);

  // The system's provider gives the school instanciator, a new one each time.
  auto p = Nouveau<TFournisseurInstanciateurBaseAuxiliaireSco>();
  IPtr<IInstanciateurBase> x, y;
  p->CreerInstanciateurBaseAuxiliaire(x);
  p->CreerInstanciateurBaseAuxiliaire(y);
  EXPECT_TRUE(dynamic_cast<TInstanciateurBaseAuxiliaireSco*>(x.get()));
  EXPECT_FALSE(x == y);
}

}  // namespace instanciateur_base_auxiliaire_test
}  // namespace tessaron
