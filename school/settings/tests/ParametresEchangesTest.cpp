// The identity, import and scheduled-task parameter services: the
// establishment's images, the automatic import's record changed one field
// at a time (the alert set, the nine generation dates and the position past
// them), the identifier-based export's checks with their messages, and the
// two records of each export.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "foundation/noyau/Exceptions.h"
#include "school/interfaces/settings/ExceptionsParametres.h"
#include "school/interfaces/settings/ServiceSco_ParametresIdentite.h"
#include "school/interfaces/settings/ServiceSco_ParametresImportKiv.h"
#include "school/interfaces/settings/ServiceSco_ParametresTachesAuto.h"
#include "school/model/settings/ParametresIdentite.h"
#include "school/model/settings/ParametresTachesAuto.h"
#include "school/model/structure/TableSco_Etablissement.h"
#include "school/model/structure/TableSco_EtablissementBase.h"
#include "school/settings/ServicesParametres.h"
#include "school/structure/tests/EcoleEssai.h"

namespace tessaron {
namespace test_parametres_echanges {

using essai_structure::TEcoleEssai;
using M = TypeMessageAlerteImportAutoKiV;

// Runs the services that CreerServicesParametres registers against a small in-memory school, then
// reads the model's records directly to see what was written. A test gets its service by interface
// through Import(), Taches() or the proxies, and checks the outcome through P() and K(), so the
// expected state does not come back through the service under test. GoogleTest builds a new
// fixture for each test, hence a new school, but the cases inside one test share it. Tests with
// several cases therefore either build on the previous case or put the starting record back
// themselves.
class ParametresEchanges : public ::testing::Test {
 protected:
  ParametresEchanges() { CreerServicesParametres(&E.Proxies, nullptr, &*E.Base); }
  TParametresTachesAuto& P() { return *E.Base->ParametresTachesAuto(); }
  const TypeParametresLectureAutoKiV& K() { return P().GetParametresLectureAutoKiV(); }
  IPtr<IServiceParametresImportKiv> Import() { return E.Service<IServiceParametresImportKiv>(); }
  IPtr<IServiceParametresTachesAuto> Taches() { return E.Service<IServiceParametresTachesAuto>(); }
  // The main establishment's national number.
  void RNE(const UString& ANumero) {
    // Ranks run from 1 to NbArticles() inclusive; the rank is turned into an article number before
    // reading. The number goes to the establishment of each base row that can be read, so the
    // result does not depend on which row comes first.
    TXiEtablissementBase* b = E.Base->XiEtablissementBase();
    for (int32_t i = 1; i <= b->NbArticles(); ++i) {
      const TypeEtablissementBase eb = b->Article(b->NumeroDeRang(i));
      TypeEtablissement e;
      // A row whose establishment cannot be read is skipped, otherwise a blank record would be
      // written under its number.
      if (!E.Base->XiEtablissement()->Lire(eb.NumeroEtablissement, e)) continue;
      // The record was read whole, so only the national number differs when it is written back.
      e.NumeroRNE = ANumero;
      E.Base->XiEtablissement()->Modifier(eb.NumeroEtablissement, e);
    }
  }

  TEcoleEssai E;
};

// The cases run in order on one record and each expected set includes what the earlier cases left,
// so moving or removing a row changes the rows after it. The folder and the interval are filled in
// first to show that changing the alerts leaves the neighbouring fields alone.
TEST_F(ParametresEchanges, LesAlertesDeLImport) {
  TypeParametresLectureAutoKiV r = K();
  r.RepertoireDeLecture = u"/srv/imports";
  r.IntervalleDImport = 30;
  P().SetParametresLectureAutoKiV(r);
  struct Cas {
    const char* Nom;
    std::function<void()> Agir;
    TypeEnsembleMessagesDAlerte Attendu;
  };
  // An alert's value is its bit position: value 3 would give 1 << 3 = 8.
  const auto Bit = [](M m) { return TypeEnsembleMessagesDAlerte(1u << int(m)); };
  const Cas cas[] = {
      {"une alerte deux fois",
       [&] {
         Import()->AjouterMessageDAlerteImportAutoKiV(M::MessageIA_PasDeDBF);
         Import()->AjouterMessageDAlerteImportAutoKiV(M::MessageIA_PasDeDBF);
       },
       Bit(M::MessageIA_PasDeDBF)},
      {"l'ensemble vide", [&] { Import()->AjouterMessagesDAlerteImportAutoKiV(0); },
       Bit(M::MessageIA_PasDeDBF)},
      {"une union",
       [&] {
         // One alert is new and the other is already in the set. Expecting both afterwards rules
         // out a replacement as well as a toggle.
         Import()->AjouterMessagesDAlerteImportAutoKiV(Bit(M::MessageIA_NbrProf) |
                                                       Bit(M::MessageIA_PasDeDBF));
       },
       TypeEnsembleMessagesDAlerte(Bit(M::MessageIA_NbrProf) | Bit(M::MessageIA_PasDeDBF))},
      {"une valeur au-delà de 15",
       [&] { Import()->AjouterMessageDAlerteImportAutoKiV(static_cast<M>(16)); },
       TypeEnsembleMessagesDAlerte(Bit(M::MessageIA_NbrProf) | Bit(M::MessageIA_PasDeDBF))},
      {"vidé", [&] { Import()->ViderMessagesDAlerteImportAutoKiV(); }, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    c.Agir();
    EXPECT_EQ(K().MessagesDAlerte, c.Attendu);
    EXPECT_EQ(K().RepertoireDeLecture, u"/srv/imports");
    EXPECT_EQ(K().IntervalleDImport, 30u);
  }
}

// One generation date changes, the ninth included; a tenth position is
// refused with nothing written.
TEST_F(ParametresEchanges, LesDatesDeGeneration) {
  // Positions count from 0, so 3 is the fourth date and 8 the ninth and last.
  Import()->ModifierDateGenerationKiV(TDateTime(45000.5), 3);
  Import()->ModifierDateGenerationKiV(TDateTime(45001), 8);
  for (size_t i = 0; i < 9; ++i)
    EXPECT_EQ(K().DateGenerationKiV[i], i == 3 ? 45000.5 : i == 8 ? 45001 : 0) << i;
  // A copy, not a reference: the later comparisons need the values as they were before the refused
  // call.
  const TypeParametresLectureAutoKiV LAvant = K();
  // Position 9 is the first one past the array of nine.
  EXPECT_THROW(Import()->ModifierDateGenerationKiV(TDateTime(1), 9), ERangeError);
  EXPECT_EQ(K().DateGenerationKiV, LAvant.DateGenerationKiV);

  Import()->ModifierMisEnPause(true);
  Import()->ModifierImportAutomatiqueDe(TypeImportAutomatique::TI_QT);
  // Read after both calls, so this also shows that writing the import's kind did not reset the
  // pause set just before.
  EXPECT_TRUE(K().MisEnPause);
  EXPECT_EQ(K().ImportAutomatiqueDe, TypeImportAutomatique::TI_QT);
  EXPECT_EQ(K().DateGenerationKiV, LAvant.DateGenerationKiV);
}

// The checks in their order, each with its message and the stored record
// unchanged; a record that passes is written whole.
TEST_F(ParametresEchanges, LesControlesDeLExportParIdentifiant) {
  using D = TypeDestExportCasIdProduit;
  struct Cas {
    const char* Nom;
    UString NumeroRNE;
    TypeInfoExportCasIdProduit Info;
    const char16_t* Message;  // nil: accepted
  };
  // The first row has no recipient, no number and the automatic export on, yet passes: the checks
  // apply only when the search by identifier is on. The last two rows differ only in the automatic
  // flag, so an empty address is refused for an automatic export and accepted for a manual one.
  const Cas cas[] = {
      {"sans recherche, tout vide", u"", {false, D::DEIP_Aucun, u"", u"", true}, nullptr},
      {"sans destinataire",
       u"0750001A",
       {true, D::DEIP_Aucun, u"", u"", false},
       u"Vous devez spécifier par qui les données exportées peuvent être déchiffrées."},
      {"sans numéro d'établissement",
       u"",
       {true, D::DEIP_Kosmos, u"C", u"", false},
       u"Le numéro de l'établissement ne doit pas être vide."},
      {"automatique sans adresse",
       u"0750001A",
       {true, D::DEIP_Kosmos, u"C", u"", true},
       u"L'URL de destination ne doit pas être vide si l'export automatique est activé."},
      {"manuel sans adresse", u"0750001A", {true, D::DEIP_Kosmos, u"C", u"", false}, nullptr},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    // The establishment's number is not part of the record passed in, so it has to be in the base
    // before the service checks it.
    RNE(c.NumeroRNE);
    TypeInfoExportCasIdProduit LAvant;
    // A marker that no row uses, stored again at each turn. If a refused call had written its
    // record, the marker would be gone.
    LAvant.CodeRapprochement = u"avant";
    P().SetInfoExportCasIdProduit(LAvant);
    if (c.Message) {
      try {
        Taches()->ModifierInfoExportCasIdProduit(c.Info);
        // Reached only if nothing was thrown; without it, a missing refusal would go unnoticed
        // here.
        ADD_FAILURE() << "accepted";
      } catch (const EErreurInfoExportCasIdProduit& e) {
        EXPECT_EQ(e.Message(), c.Message);
      }
      EXPECT_EQ(P().GetInfoExportCasIdProduit().CodeRapprochement, u"avant");
    } else {
      Taches()->ModifierInfoExportCasIdProduit(c.Info);
      EXPECT_EQ(P().GetInfoExportCasIdProduit().RechercheParIdProduit,
                c.Info.RechercheParIdProduit);
      EXPECT_EQ(P().GetInfoExportCasIdProduit().CodeRapprochement, c.Info.CodeRapprochement);
      EXPECT_EQ(P().GetInfoExportCasIdProduit().ExportAutoActif, c.Info.ExportAutoActif);
    }
  }
}

// Each export changes the record it names, built from the arguments.
TEST_F(ParametresEchanges, LesDeuxEnregistrementsDeChaqueExport) {
  // Both values of the flag are tried, each selecting its own record. On the second turn the other
  // record already holds the first turn's values, so a write to the wrong one would show.
  for (bool cs : {true, false}) {
    SCOPED_TRACE(cs);
    // Copied before the calls, as the state that the record not named must keep.
    const TypeExportAutoMalVero LAutreMv = P().GetParametresExportAutoMalVero(!cs);
    const TypeExportAutoSocleEnt LAutreEnt = P().GetParametresExportAutoSocleEnt(!cs);
    // Adding the flag gives each record its own hour: 481 for true and 480 for false, and 601 and
    // 600 for the second export.
    Taches()->ModifierExportationMalVero(cs, true, 0x05, true, false, 480 + cs, true, 1.5, true);
    Taches()->ModifierExportationSocleEnt(cs, true, 0x03, false, true, 600 + cs, false, 0.5);
    const TypeExportAutoMalVero& mv = P().GetParametresExportAutoMalVero(cs);
    EXPECT_TRUE(mv.Activer);
    EXPECT_EQ(mv.TypeModif, 0x05);
    EXPECT_EQ(mv.HeureExport, 480u + cs);
    EXPECT_EQ(double(mv.PeriodeExport), 1.5);
    EXPECT_TRUE(mv.Export2012);
    const TypeExportAutoSocleEnt& ent = P().GetParametresExportAutoSocleEnt(cs);
    EXPECT_EQ(ent.TypeModif, 0x03);
    EXPECT_TRUE(ent.ExportPourTousEtabs);
    EXPECT_EQ(ent.HeureExport, 600u + cs);
    EXPECT_EQ(P().GetParametresExportAutoMalVero(!cs).HeureExport, LAutreMv.HeureExport);
    EXPECT_EQ(P().GetParametresExportAutoSocleEnt(!cs).HeureExport, LAutreEnt.HeureExport);
  }
  TypeParametresExportAutoICal i;
  i.Activer = true;
  i.HeureExport = 75;
  Taches()->ModifierParametresExportAutoICAL(TypeExportAutoICal::teiCal_Salle, i);
  EXPECT_EQ(P().GetParametresExportAutoICal(TypeExportAutoICal::teiCal_Salle).HeureExport, 75u);
  // The records are kept by kind: switching on the one for Salle must leave the one for Prof off.
  EXPECT_FALSE(P().GetParametresExportAutoICal(TypeExportAutoICal::teiCal_Prof).Activer);
}

TEST_F(ParametresEchanges, LesImagesDeLEtablissement) {
  const std::vector<uint8_t> LJpeg{0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10};
  auto s = E.Service<IServiceParametresIdentite>();
  s->ModifierJpegCachet(LJpeg);
  TParametresIdentite& p = *E.Base->ParametresIdentite();
  // Stops the test here if there is no content, since the next line dereferences it.
  ASSERT_TRUE(p.GetContenuJpegCachet());
  EXPECT_EQ(*p.GetContenuJpegCachet(), LJpeg);
  // No content and empty content are both accepted; what matters is that storing the stamp did not
  // fill the signature.
  EXPECT_FALSE(p.GetContenuJpegSignature() && !p.GetContenuJpegSignature()->empty());
}

}  // namespace test_parametres_echanges
}  // namespace tessaron
