// The backup and archive model in the settings file: reading the two element
// versions and an earlier version's model, writing whole units rounded to
// the nearest, and what an inactive model gives the bases.
#include <gtest/gtest.h>

#include <map>

#include "essais/DossierEssai.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "school/base/ModeleSauvegardeArchivage.h"
#include "school/model/settings/GestionnaireRepertoires.h"
#include "service/application/PersistanceParametresApplicatif.h"

namespace tessaron {
namespace modele_sauvegarde_archivage_test {

// Keeps folders in memory: DefinirRepertoire stores the path and category under their code, a
// second definition of a code replaces the first, and the remaining overrides do nothing. The
// tests read the two maps directly to see what the model registered.
class TRepertoiresEssaiMsa : public TObjetInterfacable, public virtual IGestionnaireRepertoire {
 public:
  TS_CLASSE(TRepertoiresEssaiMsa, TObjetInterfacable)
  TS_INTERFACES(IGestionnaireRepertoire)
  TRepertoiresEssaiMsa() : TObjetInterfacable(true) {}
  void DefinirRepertoire(const UString& ACode, const UString& ACategorie, const UString& AChemin,
                         bool) override {
    Dossiers[ACode] = AChemin;
    Categories[ACode] = ACategorie;
  }
  void SupprimerRepertoire(const UString&) override {}
  void GetRepertoire(const UString& ACode, UString& AChemin) override {
    auto it = Dossiers.find(ACode);
    // An unknown code empties AChemin, so no text left by the caller passes for a folder.
    AChemin = it == Dossiers.end() ? UString() : it->second;
  }
  void GetCodeCategorie(const UString&, UString&) override {}
  void ExtraireCode(const UString&, UString&) override {}
  void RemplacerCodeParChemin(const UString&, UString&) override {}
  void RemplacerCheminParCode(const UString&, UString&) override {}
  void ListerBases(const std::vector<UString>&, UString&) override {}
  void ChargerRepertoires() override {}
  std::map<UString, UString> Dossiers, Categories;
};

// An earlier version's model holding the element.
class TModeleAnterieurMsa : public TObjetInterfacable, public virtual IRecuperateurConfiguration {
 public:
  TS_CLASSE(TModeleAnterieurMsa, TObjetInterfacable)
  TS_INTERFACES(IRecuperateurConfiguration)
  TModeleAnterieurMsa() : TObjetInterfacable(true) {}
  void SauverModele(const TDocumentXML&) override {}
  // The element carries VERSION 2, so its 3600 counts seconds, one hour. TRUE is in capitals on
  // purpose: the first-start test expects it on disk in lower case.
  bool ChargerModele(TDocumentXML& ADocument) override {
    ADocument.ChargerTexte(
        u"<ROOT><CONFIGSAUVEGARDEARCHIVAGE VERSION=\"2\"><MODELEACTIF>TRUE</MODELEACTIF>"
        u"<SAUVEGARDE><FREQUENCE>3</FREQUENCE><POINTINITIAL>3600</POINTINITIAL></SAUVEGARDE>"
        u"</CONFIGSAUVEGARDEARCHIVAGE></ROOT>");
    return true;
  }
};

class ModeleSauvegardeArchivage : public essai::DossierEssai {
 protected:
  // Every call builds a new persistence and a new model over the same config.xcfg, so a second
  // call sees only what the first one wrote to disk. Repertoires is shared by all models of one
  // test, so folders survive from one model to the next.
  IPtr<TModeleSauvegardeArchivage> Modele(IPtr<IRecuperateurConfiguration> AAnterieur = nullptr) {
    Parametres =
        Nouveau<TPersistanceParametresApplicatif>(CheminU("config.xcfg"), std::move(AAnterieur));
    return Nouveau<TModeleSauvegardeArchivage>(Parametres, Repertoires);
  }
  // A child of the element as written in the file.
  std::string SurDisque(const char16_t* ATag) {
    // The file is parsed afresh instead of asking the model, which proves that the value has
    // reached the disk. A missing element gives "<absent>", an element without children an empty
    // text.
    TDocumentXML d;
    d.ChargerOctets(Lire("config.xcfg"));
    TNoeudXML n = ChercherElementParTag(d.DocumentElement(), ATag);
    return n ? VersUtf8(n.NombreFils() ? LireTexteNoeud(n) : UString(u"")) : "<absent>";
  }
  IPtr<TPersistanceParametresApplicatif> Parametres;
  IPtr<TRepertoiresEssaiMsa> Repertoires = Nouveau<TRepertoiresEssaiMsa>();
};

TEST_F(ModeleSauvegardeArchivage, Version1EnMinutesRecritEnVersion2) {
  // Without a VERSION attribute the point counts minutes: 90 is 1 h 30, written back as 90 * 60 =
  // 5400 seconds.
  Ecrire("config.xcfg",
         "<ROOT><CONFIGSAUVEGARDEARCHIVAGE><MODELEACTIF>true</MODELEACTIF><SAUVEGARDE>"
         "<FREQUENCE>2</FREQUENCE><POINTINITIAL>90</POINTINITIAL></SAUVEGARDE>"
         "</CONFIGSAUVEGARDEARCHIVAGE></ROOT>");
  auto m = Modele();
  TypeParametresSauvegarde p;
  TDateTime LPoint;
  UString LDossier;
  m->GetModeleSauvegarde(p, LPoint, LDossier);
  // A TDateTime counts days, so 90 minutes is 90 / 1440 = 0.0625.
  EXPECT_DOUBLE_EQ(LPoint.Valeur * 1440, 90);
  EXPECT_EQ(p.FrequenceSauvegarde, 2);
  EXPECT_EQ(SurDisque(u"CONFIGSAUVEGARDEARCHIVAGE/SAUVEGARDE/POINTINITIAL"), "5400");
  TDocumentXML d;
  d.ChargerOctets(Lire("config.xcfg"));
  // The new version must be saved along with the new value, otherwise the next reading would take
  // 5400 for minutes.
  EXPECT_EQ(
      ChercherElementParTag(d.DocumentElement(), u"CONFIGSAUVEGARDEARCHIVAGE").Attribut(u"VERSION"),
      u"2");
  // Read again: the same values, nothing rewritten.
  auto r = Modele();
  r->GetModeleSauvegarde(p, LPoint, LDossier);
  EXPECT_DOUBLE_EQ(LPoint.Valeur * 86400, 5400);
}

TEST_F(ModeleSauvegardeArchivage, TempsEcritsALUnitePlusProche) {
  // Heure and Point are in days; the archive hour is written in minutes, the backup point in
  // seconds. 2.75 loses its whole days and gives 0.75 * 1440 = 1080. 7:59:59.6 is 479.99 minutes
  // and must give 480, where truncating would give 479.
  struct TCas {
    const char* Nom;
    double Heure;
    double Point;
    const char* Minutes;
    const char* Secondes;
  } LCas[] = {
      {"date et heure: l'heure seule", 2.75, 90.0 / 1440, "1080", "5400"},
      {"8 h, un tiers de jour", 8.0 / 24, 8.0 / 24, "480", "28800"},
      {"7 h 59 min 59,6 s", (8 * 3600 - 0.4) / 86400, 1.0 / 3, "480", "28800"},
      {"minuit", 3.0, 0, "0", "0"},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    auto m = Modele();
    // The setters write to the file although the model has not been activated.
    m->SetModeleArchivage(u"/arch", 4, true, false, true, TDateTime{c.Heure});
    m->SetModeleSauvegarde(6, u"/sauv", TDateTime{c.Point});
    EXPECT_EQ(SurDisque(u"CONFIGSAUVEGARDEARCHIVAGE/ARCHIVAGE/HEURE"), c.Minutes);
    EXPECT_EQ(SurDisque(u"CONFIGSAUVEGARDEARCHIVAGE/SAUVEGARDE/POINTINITIAL"), c.Secondes);
  }
  auto m = Modele();
  // An inactive model would leave the parameters as they are, so it is activated before reading
  // back the last case, whose hour 3.0 became 0.
  m->SetModeleActif(true);
  TypeParametresArchivage a;
  UString LDossier;
  m->GetModeleArchivage(a, LDossier);
  EXPECT_DOUBLE_EQ(a.HeureArchivage.Valeur, 0);
  EXPECT_EQ(LDossier, u"/arch");
  EXPECT_EQ(Repertoires->Categories[u"ARCHIVAGE"], u"CATARCHIVAGE");
  EXPECT_EQ(Repertoires->Categories[u"SAUVEGARDE"], u"CATSAUVEGARDE");
  EXPECT_EQ(a.NombreArchivesMax, 4);
  // The single false passed, second of the three flags, must come back as AvecLettreType; swapping
  // it with a neighbour would fail here.
  EXPECT_TRUE(a.AvecDocJoint && a.AvecPhoto && !a.AvecLettreType && a.ArchivageActif);
}

TEST_F(ModeleSauvegardeArchivage, ElementDUnModeleAnterieurEcritAuPremierDemarrage) {
  auto m = Modele(Nouveau<TModeleAnterieurMsa>());
  EXPECT_TRUE(m->GetModeleActif());
  // Already in seconds, the value stays as it is; taken for minutes it would become 216000.
  EXPECT_EQ(SurDisque(u"CONFIGSAUVEGARDEARCHIVAGE/SAUVEGARDE/POINTINITIAL"), "3600");
  EXPECT_EQ(SurDisque(u"CONFIGSAUVEGARDEARCHIVAGE/MODELEACTIF"), "true");
}

// Inactive, the model clears the folder and the active flags but leaves the caller's other values.
// The starting 9 and 0.25 make an overwrite visible, the archive count stored in the model being
// 4.
TEST_F(ModeleSauvegardeArchivage, InactifLaisseLesParametres) {
  Repertoires->DefinirRepertoire(u"ARCHIVAGE", u"CATARCHIVAGE", u"/arch", true);
  auto m = Modele();
  m->SetModeleArchivage(u"/arch", 4, true, true, true, TDateTime{0.5});
  TypeParametresArchivage a;
  a.NombreArchivesMax = 9;
  a.RepertoireArchivage = u"/base";
  UString LDossier = u"x";
  m->GetModeleArchivage(a, LDossier);
  EXPECT_TRUE(LDossier.empty());
  EXPECT_EQ(a.NombreArchivesMax, 9);
  EXPECT_FALSE(a.ArchivageActif);
  TypeParametresSauvegarde s;
  TDateTime LPoint{0.25};
  m->GetModeleSauvegarde(s, LPoint, LDossier);
  EXPECT_FALSE(s.SauvegardeActive);
  EXPECT_DOUBLE_EQ(LPoint.Valeur, 0.25);
}

TEST_F(ModeleSauvegardeArchivage, ValeursIllisiblesANul) {
  Ecrire("config.xcfg",
         "<ROOT><CONFIGSAUVEGARDEARCHIVAGE VERSION=\"2\"><MODELEACTIF>oui</MODELEACTIF><SAUVEGARDE>"
         "<FREQUENCE>x</FREQUENCE><POINTINITIAL>99999999999</POINTINITIAL></SAUVEGARDE>"
         "<ARCHIVAGE><HEURE>-</HEURE></ARCHIVAGE></CONFIGSAUVEGARDEARCHIVAGE></ROOT>");
  auto m = Modele();
  EXPECT_FALSE(m->GetModeleActif());
  // "oui" does not count as true, so the model must be activated before its unreadable values can
  // be observed.
  m->SetModeleActif(true);
  TypeParametresSauvegarde s;
  // Starts at 1 so that the final 0 proves the point was written; 99999999999 exceeds 32 bits and
  // reads as 0, not as a clipped value.
  TDateTime LPoint{1};
  UString LDossier;
  m->GetModeleSauvegarde(s, LPoint, LDossier);
  EXPECT_EQ(s.FrequenceSauvegarde, 0);
  EXPECT_DOUBLE_EQ(LPoint.Valeur, 0);
}

TEST_F(ModeleSauvegardeArchivage, AccesseurSelonLeRecensement) {
  EXPECT_FALSE(ExtensionModeleSauvegardeArchivage());
  auto m = Modele();
  TInscriptionExtensions LInscription(IModeleSauvegardeArchivage::IID, IPtr<IInterface>(m));
  // The cast compares addresses of the same interface, since a base may lie at another address
  // than the object itself.
  EXPECT_EQ(ExtensionModeleSauvegardeArchivage().get(),
            static_cast<IModeleSauvegardeArchivage*>(m.get()));
  // Withdrawn by hand, so that the empty answer can be checked while LInscription is still in
  // scope.
  LInscription.Retirer();
  EXPECT_FALSE(ExtensionModeleSauvegardeArchivage());
}

}  // namespace modele_sauvegarde_archivage_test
}  // namespace tessaron
