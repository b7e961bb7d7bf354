// The folders an instance declares to its directory manager: every missing
// code once, under the instance, one save; a code already declared kept; a
// backup folder an earlier default left beside the base kept for its code.
// The export root the server takes from that table.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "essais/DossierEssai.h"
#include "foundation/objets/ObjetInterfacable.h"
#include "school/model/settings/GestionnaireRepertoires.h"
#include "server/BranchementsServicesSco.h"
#include "server/RepertoiresInstance.h"

namespace tessaron {
namespace essai_repertoires_instance {

// The table of codes, with the number of saves asked.
class TRepertoiresRI : public TObjetInterfacable, public virtual IGestionnaireRepertoire {
 public:
  TS_CLASSE(TRepertoiresRI, TObjetInterfacable)
  TS_INTERFACES(IGestionnaireRepertoire)
  TRepertoiresRI() : TObjetInterfacable(true) {}
  std::map<UString, std::pair<UString, UString>> Table;
  int Sauvegardes = 0;
  void DefinirRepertoire(const UString& ACode, const UString& ACategorie, const UString& AChemin,
                         bool ASansSauvegarde) override {
    Table[ACode] = {ACategorie, AChemin};
    if (!ASansSauvegarde) ++Sauvegardes;
  }
  void SupprimerRepertoire(const UString&) override {}
  void GetRepertoire(const UString& ACode, UString& AChemin) override {
    auto it = Table.find(ACode);
    AChemin = it == Table.end() ? UString() : it->second.second;
  }
  void GetCodeCategorie(const UString&, UString& ATexte) override { ATexte.clear(); }
  void ExtraireCode(const UString&, UString& ACode) override { ACode.clear(); }
  void RemplacerCodeParChemin(const UString& ATexte, UString& AResultat) override {
    AResultat = ATexte;
  }
  void RemplacerCheminParCode(const UString& ATexte, UString& AResultat) override {
    AResultat = ATexte;
  }
  void ListerBases(const std::vector<UString>&, UString& AXml) override { AXml.clear(); }
  void ChargerRepertoires() override {}
};

class RepertoiresInstance : public essai::DossierEssai {
 protected:
  std::vector<UString> Declarer() {
    return DeclarerRepertoiresInstance(*Gestionnaire, CheminU("Lycee"));
  }
  UString Dossier(const UString& ACode) {
    UString r;
    Gestionnaire->GetRepertoire(ACode, r);
    return r;
  }
  IPtr<TRepertoiresRI> Gestionnaire = Nouveau<TRepertoiresRI>();
};

TEST_F(RepertoiresInstance, UnNouveauDossierDeclareTousSesRepertoiresUneFois) {
  const std::vector<UString> LCodes = Declarer();
  EXPECT_EQ(LCodes.size(), tessaron::RepertoiresInstance().size());
  EXPECT_EQ(Gestionnaire->Sauvegardes, 1);
  struct TCas {
    const char16_t* Code;
    const char16_t* Categorie;
    const char* Dossier;
  };
  for (const TCas& c :
       {TCas{u"BASECOURANTE", u"CATBASECOURANTE", "Lycee/Bases"},
        TCas{u"SAUVEGARDE", u"CATSAUVEGARDE", "Lycee/Sauvegardes"},
        TCas{u"ARCHIVAGE", u"CATARCHIVAGE", "Lycee/Archives"},
        TCas{u"ANCIENNESBASESDETRAVAIL", u"CATANCIENNESBASESDETRAVAIL", "Lycee/AnciennesBases"},
        TCas{u"TELECHARGEMENT", u"CATTELECHARGEMENT", "Lycee/Telechargements"},
        TCas{u"PREPARATIONANNEESUIVANTE", u"CATPREPARATIONANNEESUIVANTE",
             "Lycee/PreparationAnneeSuivante"},
        TCas{u"ANNEEPRECEDENTE", u"CATANNEEPRECEDENTE", "Lycee/AnneePrecedente"},
        TCas{u"ARCHIVESPECIALE", u"CATARCHIVESPECIALE", "Lycee/ArchivesSpeciales"},
        TCas{u"EXPORTATION", u"CATEXPORTATION", "Lycee/Exports"}}) {
    SCOPED_TRACE(VersUtf8(c.Code));
    EXPECT_EQ(Gestionnaire->Table[c.Code].first, c.Categorie);
    EXPECT_EQ(Dossier(c.Code), CheminU(c.Dossier));
    EXPECT_TRUE(std::filesystem::is_directory(Chemin(c.Dossier)));
  }
  // Declared: nothing more, nothing saved.
  EXPECT_TRUE(Declarer().empty());
  EXPECT_EQ(Gestionnaire->Sauvegardes, 1);
}

TEST_F(RepertoiresInstance, UnCodeDejaDeclareEstGarde) {
  Gestionnaire->Table[u"BASECOURANTE"] = {u"CATBASECOURANTE", CheminU("Ailleurs")};
  const std::vector<UString> LCodes = Declarer();
  EXPECT_EQ(std::count(LCodes.begin(), LCodes.end(), u"BASECOURANTE"), 0);
  EXPECT_EQ(Dossier(u"BASECOURANTE"), CheminU("Ailleurs"));
  EXPECT_FALSE(Existe("Lycee/Bases"));
  EXPECT_EQ(Gestionnaire->Sauvegardes, 1);
}

// The backups an earlier default made beside the base stay where the
// console lists them; an empty archive folder there is not kept.
TEST_F(RepertoiresInstance, LesSauvegardesFaitesPresDeLaBaseRestentListees) {
  Ecrire("Lycee/Bases/Sauvegardes/Tessaron01.sauv", "sauvegarde");
  std::filesystem::create_directories(Chemin("Lycee/Bases/Archives"));
  Declarer();
  // The set joins its sub-folder "Sauvegardes": Bases/Sauvegardes again.
  EXPECT_EQ(Dossier(u"SAUVEGARDE"), CheminU("Lycee/Bases"));
  EXPECT_EQ(Dossier(u"ARCHIVAGE"), CheminU("Lycee/Archives"));
}

// The export root follows the folder the settings give "EXPORTATION"
// (created), else "Exports" under the data folder; with neither, none.
TEST_F(RepertoiresInstance, RacineDesExportsDesParametres) {
  struct TCas {
    const char* Nom;
    bool AvecGestionnaire;
    UString Declare;  // "EXPORTATION" of the table, empty: not declared
    UString Donnees;
    UString Attendue;
  };
  const UString LInstance = CheminU("Lycee");
  for (const TCas& c : {
           TCas{"declaree", true, CheminU("Partage/Sorties"), LInstance,
                CheminU("Partage/Sorties")},
           TCas{"relative", true, u"Sorties", LInstance, CheminU("Lycee/Sorties")},
           TCas{"non declaree", true, {}, LInstance, CheminU("Lycee/Exports")},
           TCas{"sans gestionnaire", false, {}, LInstance, CheminU("Lycee/Exports")},
           TCas{"sans dossier de donnees", false, {}, {}, {}},
       }) {
    SCOPED_TRACE(c.Nom);
    Gestionnaire->Table.clear();
    if (!c.Declare.empty()) Gestionnaire->Table[u"EXPORTATION"] = {u"CATEXPORTATION", c.Declare};
    const UString r =
        RacineExportsServeur(c.AvecGestionnaire ? Gestionnaire.get() : nullptr, c.Donnees);
    EXPECT_EQ(r, c.Attendue);
    if (!r.empty()) {
      EXPECT_TRUE(std::filesystem::is_directory(VersUtf8(r)));
    }
  }
  // Declared by the instance, the default is the table's from then on.
  Gestionnaire->Table.clear();
  Declarer();
  Gestionnaire->Table[u"EXPORTATION"].second = CheminU("Partage/Autres");
  EXPECT_EQ(RacineExportsServeur(Gestionnaire.get(), LInstance), CheminU("Partage/Autres"));
}

}  // namespace essai_repertoires_instance
}  // namespace tessaron
