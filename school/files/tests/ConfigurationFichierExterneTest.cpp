// The school configuration of external files: each kind's root (its
// directory code, the instance's folder, the data folder) and its folder
// under the root with the base identifier, the kinds left out, the
// transaction folder, and the configuration that the external-files table
// gets from the instanciator.
#include <gtest/gtest.h>

#include <memory>

#include "essais/DossierEssai.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "school/base/ConfigurationFichierExterne.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/files/GestionnaireRepertoire.h"
#include "school/model/settings/ParametresPropriete.h"
#include "school/model/settings/TableCP_FichierExterne.h"
#include "school/model/settings/Type_GestionFichiersExternes.h"
#include "service/application/ContexteExecution.h"

namespace tessaron {
namespace configuration_fichier_externe_test {

// Deleter for a unique_ptr that holds the table: it releases the object through Detruire(), where
// the default deleter would call delete.
struct TDetruireTableConfiguration {
  void operator()(TXiFichierExterne* t) const { t->Detruire(); }
};

class ConfigurationFichierExterne : public essai::DossierEssai {
 protected:
  void SetUp() override {
    DossierEssai::SetUp();
    Repertoires = Nouveau<TGestionnaireRepertoire>(u".kiv", std::vector<UString>{},
                                                   std::vector<UString>{}, nullptr);
    // Each code is given the folder "rep/<code>", so an expected root shows which code the
    // configuration looked up for a kind.
    for (const char16_t* c :
         {u"DOCUMENTJOINT", u"COURRIERARCHIVES", u"INTERNETCATEGORIE", u"DOCJOINTETABLISSEMENT",
          u"PHOTO", u"QCM", u"DOCJOINTELEVE", u"CORRIGESDEVOIRS", u"JOURNAUXOPERATIONS"})
      Repertoires->DefinirRepertoire(c, u"", CheminU("rep/" + VersUtf8(c)), true);
    // The configuration is never handed the manager: it finds it through this registration, as
    // CodeInconnuOuSansGestionnaire shows by withdrawing it.
    FInscriptions.Ajouter(
        IGestionnaireRepertoire::IID,
        IPtr<IInterface>(static_cast<IGestionnaireRepertoire*>(Repertoires.get())));
  }

  // The configuration of a base of identifier AIdentificateur, initialised.
  IPtr<IConfigurationFichierExterne> Configuration(uint32_t AIdentificateur) {
    // The identifier is set before Initialiser because the kinds' folders are built with it then:
    // 7 gives "DocJoint/7".
    Base->ParametresPropriete()->SetIdentificateurBase(AIdentificateur);
    auto LInstanciateur = Nouveau<TInstanciateurConfigurationFichierExterneSCO>(&*Base);
    IPtr<IConfigurationFichierExterne> c = LInstanciateur->Instancier();
    // No path expected in these tests lies under the folder given here; the kinds without a code
    // of their own are expected under "donnees".
    c->Initialiser(CheminU("bases"));
    return c;
  }
  UString Donnees(const std::string& ANom) const { return CheminU("donnees/" + ANom); }

  TBaseScoEssai Base;
  IPtr<TGestionnaireRepertoire> Repertoires;
  // Declared last, so destroyed first: the registrations object goes before the manager and the
  // base that it serves.
  TInscriptionExtensions FInscriptions;
};

}  // namespace configuration_fichier_externe_test

using namespace configuration_fichier_externe_test;

TEST_F(ConfigurationFichierExterne, DossiersDesGenresSelonIdentifiant) {
  // One row per kind and identifier. Racine is compared with the main root, SousRepertoire with
  // the folder under it, and the two joined by "/" with the full root.
  struct TCas {
    uint32_t Genre;
    uint32_t Identificateur;
    std::string Racine;  // below the test folder
    const char16_t* SousRepertoire;
  };
  // Identifier 0 adds no segment: kind 1 gives "DocJoint" with 0 and "DocJoint/7" with 7. For kind
  // 3 with 7 the full root is "rep/COURRIERARCHIVES/Courriers envoyés/7" below the test folder.
  const TCas LCas[] = {
      {1, 0, "rep/DOCUMENTJOINT", u"DocJoint"},
      {1, 7, "rep/DOCUMENTJOINT", u"DocJoint/7"},
      {3, 7, "rep/COURRIERARCHIVES", u"Courriers envoyés/7"},
      {6, 12, "rep/INTERNETCATEGORIE", u"InternetCategorie/12"},
      {7, 7, "rep/DOCJOINTETABLISSEMENT", u"DocJointEtablissement/7"},
      // Kind 8 has no code: the data folder.
      {8, 7, "donnees", u"Rapports import/7"},
      {10, 7, "rep/PHOTO", u"PHOTO/7"},
      {12, 0, "rep/QCM", u"QCM"},
      {13, 7, "rep/DOCJOINTELEVE", u"DocJointEleve/7"},
      {14, 7, "rep/CORRIGESDEVOIRS", u"Devoirs/7"},
      // Kinds of the program's folder take no identifier, under the data folder.
      {11, 7, "donnees/Ressources", u"Originaux"},
      {16, 7, "donnees/Ressources", u"QCM"},
      // Without execution context, the instance's kind is in the data folder.
      {2, 7, "donnees", u"Courrier"},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Genre);
    SCOPED_TRACE(c.Identificateur);
    // A new configuration for each row, since the identifier changes from one row to the next.
    auto LConfiguration = Configuration(c.Identificateur);
    TInfosGenreFichierExterne* i = LConfiguration->InfosGenre(c.Genre);
    // ASSERT rather than EXPECT, because the lines below dereference the pointer.
    ASSERT_NE(i, nullptr);
    EXPECT_EQ(i->Genre(), c.Genre);
    EXPECT_EQ(i->RepertoireRacinePrincipal(), CheminU(c.Racine));
    EXPECT_EQ(i->SousRepertoireGenre(), c.SousRepertoire);
    EXPECT_TRUE(i->Options().EstVide());
    EXPECT_EQ(i->RepertoireRacine(), CheminU(c.Racine) + u"/" + c.SousRepertoire);
    // The static function takes the identifier as an argument and needs no configuration. It has
    // to agree with the initialised entry on every row, so a change to one way of building the
    // path must be made to the other.
    EXPECT_EQ(TConfigurationFichierExterneSCO::RepertoireComplet(c.Genre, c.Identificateur),
              i->RepertoireRacine());
  }
}

TEST_F(ConfigurationFichierExterne, GenresSansEntree) {
  auto LConfiguration = Configuration(7);
  // Kind 15 is left out here although the static functions do know its folder, as the next test
  // shows. The dictionary is checked as well as InfosGenre, so an entry present with a null value
  // would also fail.
  for (uint32_t g : {0u, 4u, 5u, 9u, 15u, 17u, 1000u}) {
    SCOPED_TRACE(g);
    EXPECT_EQ(LConfiguration->InfosGenre(g), nullptr);
    EXPECT_FALSE(LConfiguration->InfosGenres()->ContientCle(g));
  }
  // The twelve kinds are those of the rows of the previous test, where kind 1 appears twice.
  EXPECT_EQ(LConfiguration->InfosGenres()->NombreCles(), 12);
  // A kind left out gives an empty text, not the data folder with nothing after it.
  EXPECT_EQ(TConfigurationFichierExterneSCO::RepertoireComplet(4, 7), u"");
  EXPECT_EQ(TConfigurationFichierExterneSCO::SousRepertoire(9, 7), u"");
}

TEST_F(ConfigurationFichierExterne, JournalOperationsIdentifiantEntreLesDeux) {
  // The other kinds that take the identifier have it at the end; here it stands between two fixed
  // segments. With 0 the segment goes with its separator, leaving "Journaux/JournalOperations".
  EXPECT_EQ(TConfigurationFichierExterneSCO::SousRepertoire(15, 7),
            u"Journaux/7/JournalOperations");
  EXPECT_EQ(TConfigurationFichierExterneSCO::SousRepertoire(15, 0), u"Journaux/JournalOperations");
  EXPECT_EQ(TConfigurationFichierExterneSCO::RepertoireRacinePrincipal(15),
            CheminU("rep/JOURNAUXOPERATIONS"));
  EXPECT_EQ(TConfigurationFichierExterneSCO::RepertoireComplet(15, 7),
            CheminU("rep/JOURNAUXOPERATIONS/Journaux/7/JournalOperations"));
}

TEST_F(ConfigurationFichierExterne, CodeInconnuOuSansGestionnaire) {
  // A code the manager does not know, then no manager at all: the data folder.
  Repertoires->SupprimerRepertoire(u"DOCUMENTJOINT");
  // Kind 1 is the one whose code was just removed; the manager itself is still registered and
  // knows the other codes.
  EXPECT_EQ(Configuration(0)->InfosGenre(1)->RepertoireRacinePrincipal(), CheminU("donnees"));
  FInscriptions.Retirer(IGestionnaireRepertoire::IID);
  // PHOTO is still defined in the manager, so the fall back to the data folder for kind 10 comes
  // from the missing registration alone.
  EXPECT_EQ(Configuration(0)->InfosGenre(10)->RepertoireRacinePrincipal(), CheminU("donnees"));
}

TEST_F(ConfigurationFichierExterne, CourrierDansLeDossierDeLInstance) {
  // With an execution context registered, kind 2 moves from the data folder to the instance's:
  // root, "Serveurs", then "ecole". Its folder stays "Courrier" without the identifier, although
  // the base has 7.
  TInscriptionExtensions LContexte(
      IContexteExecution::IID,
      Nouveau<TContexteExecution>(true, CheminU("racine"), u"Serveurs", u"ecole"));
  EXPECT_EQ(Configuration(7)->InfosGenre(2)->RepertoireRacine(),
            CheminU("racine/Serveurs/ecole/Courrier"));
}

TEST_F(ConfigurationFichierExterne, RepertoireTransactionEtReinitialisation) {
  auto LConfiguration = Configuration(7);
  // The transaction folder is under the data folder, not under the "bases" folder passed to
  // Initialiser.
  EXPECT_EQ(LConfiguration->RepertoireTransaction(), Donnees("_SysTransaction"));
  // Initialised again after the identifier changed: every kind rebuilt.
  Base->ParametresPropriete()->SetIdentificateurBase(9);
  LConfiguration->Initialiser(CheminU("ailleurs"));
  EXPECT_EQ(LConfiguration->InfosGenre(1)->SousRepertoireGenre(), u"DocJoint/9");
  // Still twelve after the second call: the entries are replaced, not added to those of the first.
  EXPECT_EQ(LConfiguration->InfosGenres()->NombreCles(), 12);
}

TEST_F(ConfigurationFichierExterne, TableDeLaBase) {
  // The external-files table asks the instanciator for its configuration.
  std::unique_ptr<TXiFichierExterne, TDetruireTableConfiguration> LTable(
      CreerNonCompte<TXiFichierExterne>());
  Base->ParametresPropriete()->SetIdentificateurBase(7);
  // Same order as in Configuration(): identifier, instanciator, then the base folder, and the
  // questions last.
  LTable->SetInstanciateur(Nouveau<TInstanciateurConfigurationFichierExterneSCO>(&*Base));
  LTable->DefinirRepertoireBase(CheminU("bases"));
  EXPECT_EQ(LTable->GetRepertoireRacineGenre(1), CheminU("rep/DOCUMENTJOINT/DocJoint/7"));
  // Kind 15 has no entry in the configuration, so the table answers with an empty text even though
  // RepertoireComplet gives a path for it.
  EXPECT_EQ(LTable->GetRepertoireRacineGenre(15), u"");
  UString LTransaction;
  LTable->GetRepertoireTransaction(LTransaction);
  EXPECT_EQ(LTransaction, Donnees("_SysTransaction"));
}

}  // namespace tessaron
