// The pillars of a stage among every service of a base: the computing
// pillar's sub-items reloaded from a framework file through the stored
// forms' tool, then taken away by the link's flag, then the link's deletion
// taking its elements with their items through their own services.
#include <gtest/gtest.h>

#include <string>

#include "essais/DossierEssai.h"
#include "school/base/ServicesInscrits.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/forms/grading/FormesScoCompetencesImport.h"
#include "school/interfaces/grading/ServiceSco_RelationPalierPilierDeCompetence.h"
#include "school/model/grading/TablesScoCompetences.h"

namespace tessaron {
namespace paliers_piliers_referentiel_test {
namespace {

// Both pillars are linked to stage P3, so a reload that followed the file alone would create both.
// Only INFCOM carries content: one element, one competence and two sub-items. MATH is there to
// show that the reload leaves other pillars out.
constexpr const char* KReferentiel = R"(<Socle>
<Palier IDPalier="P3" Libelle="Palier 3" Ordre="3"/>
<PilierDeCompetence Code="INFCOM" Libelle="Info" Ordre="4">
 <Lien IDPalier="P3" LectureSeule="true" ReferenceBO="BO">
  <Element Ordre="1" Libelle="E1" CodeReference="R1">
   <Competence ID="C1" Ordre="1" LibelleEtendu="Comp 1">
    <SousItem Libelle="S1" Code="X.1" Ordre="1" ID="S1"/>
    <SousItem Libelle="S2" Code="X.2" Ordre="2" ID="S2"/>
   </Competence>
  </Element>
 </Lien>
</PilierDeCompetence>
<PilierDeCompetence Code="MATH" Libelle="Maths" Ordre="5">
 <Lien IDPalier="P3"/>
</PilierDeCompetence>
</Socle>)";

// Gives each test its own folder, base and proxy list, with stage P3 and the computing pillar
// already written, so the reload has a stored pair to link.
class PaliersPiliersReferentiel : public essai::DossierEssai {
 protected:
  PaliersPiliersReferentiel() {
    TSetupBaseXi::SetListeProxies(&*Base, &Proxies);
    CreerServicesInscrits(&Proxies, nullptr, &*Base);
    TypePalier p;
    Base->XiPalier()->ValeursParDefaut(p);
    // Code, label and order repeat the Palier entry of the file, whose links name the stage as P3.
    p.Code = p.Libelle = u"P3";
    p.Ordre = 3;
    Palier = Refs.Creer(Base->XiPalier(), p);
    TypePilierDeCompetence x;
    Base->XiPilierDeCompetence()->ValeursParDefaut(x);
    x.Code = u"INFCOM";
    x.OrigineCreation = OCPIL_INFCOM;
    // The label differs on purpose from the file's "Info", while the code and the order agree with
    // it. The test then looks the link up under this pillar's number.
    x.Libelle = u"Informatique";
    x.Ordre = 4;
    Pilier = Refs.Creer(Base->XiPilierDeCompetence(), x);
    Ecrire("competences.xml", KReferentiel);
    // The file path is reached through the factory's class and not through the fixture, so it
    // would outlast the test. The destructor therefore clears it again.
    TImportateurCompetenceFactrory::ResetFImportateur(&*Base);
    TImportateurCompetenceFactrory::CheminFichier() = CheminU("competences.xml");
  }
  // This body runs while the members are still alive. The base is detached from the proxy list
  // before the list is emptied, so it does not keep a pointer to a list being taken down.
  ~PaliersPiliersReferentiel() override {
    TImportateurCompetenceFactrory::CheminFichier().clear();
    TImportateurCompetenceFactrory::ResetFImportateur(&*Base);
    TSetupBaseXi::SetListeProxies(&*Base, nullptr);
    Proxies.Vider();
  }

  // Members are destroyed in reverse order, so the base outlives the proxies whose services were
  // created on it.
  TBaseScoEssai Base;
  TReferencesRequisesEssai Refs;
  TListeProxiesServicesInvocables Proxies;
  uint32_t Palier = 0, Pilier = 0;
};

TEST_F(PaliersPiliersReferentiel, RechargeSupprimeLesSousItemsPuisLeLien) {
  IPtr<IServiceRelationPalierPilierDeCompetence> s =
      Proxies.GetService<IServiceRelationPalierPilierDeCompetence>();
  ASSERT_TRUE(s);
  s->RechargerSousItemsDepuisXML();
  TXiRelationPalierPilierDeCompetence* t = Base->XiRelationPalierPilierDeCompetence();
  // Zero means that no link was found. The assertion stops the test there, because the lines below
  // read the article under this number.
  const uint32_t LLien = t->ChercherRelation(Palier, Pilier);
  ASSERT_NE(LLien, 0u);
  EXPECT_TRUE(t->Article(LLien).AvecSousItems);
  EXPECT_TRUE(t->Article(LLien).LectureSeule);
  EXPECT_NE(Base->XiSousItem()->ChercherParIdSousItem(u"S1"), 0u);
  EXPECT_NE(Base->XiSousItem()->ChercherParIdSousItem(u"S2"), 0u);
  // Only the computing pillar.
  EXPECT_EQ(Base->XiPilierDeCompetence()->ChercherParCode(u"MATH"), 0u);

  // Clearing the flag removes S1 and S2 but not their competence: the sub-item table drops to 0
  // rows while the competence table still holds C1.
  s->ModifierAvecSousItems(LLien, false);
  EXPECT_EQ(Base->XiSousItem()->NbArticles(), 0);
  EXPECT_EQ(Base->XiCompetence()->NbArticles(), 1);

  // The deletion runs down from the link, taking element E1 and then C1 with it. The pillar above
  // the link must stay.
  s->Supprimer(LLien);
  EXPECT_FALSE(t->ArticleExiste(LLien));
  EXPECT_EQ(Base->XiElementPilierDeCompetence()->NbArticles(), 0);
  EXPECT_EQ(Base->XiCompetence()->NbArticles(), 0);
  EXPECT_TRUE(Base->XiPilierDeCompetence()->ArticleExiste(Pilier));
}

}  // namespace
}  // namespace paliers_piliers_referentiel_test
}  // namespace tessaron
