// The teacher and staff link services and the subject relaxations as the
// clients know them: each interface's slots in order, their parameter
// names and rights, the proxy's client types, and the tables the number
// parameters are bound to; the rights of the class, room and calendar
// links.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/services/InterfaceInvocable.h"
#include "invocation/ProxyServiceInvocable.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/forecast/ServiceSco_RelationProfAHE.h"
#include "school/interfaces/grading/ServiceSco_RelationClasseSimulation.h"
#include "school/interfaces/people/ServiceSco_RelationClassePP.h"
#include "school/interfaces/people/ServiceSco_RelationPersonnelRessource.h"
#include "school/interfaces/people/ServiceSco_RelationProfMatiere.h"
#include "school/interfaces/people/ServiceSco_RelationProfNiveau.h"
#include "school/interfaces/people/ServiceSco_RelationProfsIncompatibles.h"
#include "school/interfaces/people/ServiceSco_RelationRemplacantMatiere.h"
#include "school/interfaces/structure/ServiceSco_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "school/interfaces/structure/ServiceSco_RelationClasseMatiere.h"
#include "school/interfaces/structure/ServiceSco_RelationPartiesDeClasse.h"
#include "school/interfaces/structure/ServiceSco_RelationSalles.h"
#include "school/interfaces/timetable/ServiceSco_RelationAssouplissementMatiereRessource.h"
#include "school/model/forecast/TableSco_AHE.h"
#include "school/model/forecast/TableSco_RelationProfAHE.h"
#include "school/model/people/TableSco_Personnel.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/people/TableSco_RelationPersonnelRessource.h"
#include "school/model/people/TableSco_RelationProfMatiere.h"
#include "school/model/people/TableSco_RelationProfNiveau.h"
#include "school/model/people/TableSco_RelationProfsIncompatibles.h"
#include "school/model/people/TableSco_RelationRemplacantMatiere.h"
#include "school/model/structure/TableSco_Groupe.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_Niveau.h"
#include "school/model/timetable/TableSco_RelationAssouplissementMatiereRessource.h"
#include "service/base/SerialisateurNumeroArticle.h"

namespace tessaron {
namespace inscriptions_relations_professeurs_test {
namespace {

using FTable = TXiClientServeur_* (*)(TBaseXiSco*);

template <auto F>
TXiClientServeur_* T(TBaseXiSco* b) {
  return (b->*F)();
}

constexpr const char16_t* M = u"Base.Modifier";

struct TSlot {
  std::u16string_view Nom;
  std::vector<std::u16string_view> Parametres;
  std::u16string_view Droit = M;
};
struct TLiaison {
  std::u16string_view Methode;
  std::u16string_view Parametre;  // "....Elements" for an array's elements
  FTable Table;
};
struct TInterfaceAttendue {
  TGUID Guid;
  std::vector<TSlot> Slots;
  std::vector<TLiaison> Liaisons;
};

const std::vector<TInterfaceAttendue>& Attendues() {
  using B = TBaseXiSco;
  const FTable Profs = &T<&B::XiProfesseur>, Matieres = &T<&B::XiMatiere>;
  const FTable PM = &T<&B::XiRelationProfMatiere>, PN = &T<&B::XiRelationProfNiveau>;
  const FTable PI = &T<&B::XiRelationProfsIncompatibles>;
  const FTable RM = &T<&B::XiRelationRemplacantMatiere>, AHE = &T<&B::XiRelationProfAHE>;
  const FTable PR = &T<&B::XiRelationPersonnelRessource>;
  const FTable AMR = &T<&B::XiRelationAssouplissementMatiereRessource>;
  static const std::vector<TInterfaceAttendue> v = {
      {IServiceRelationProfMatiere::IID,
       {{u"CreerSurModele", {u"ARelationProfMatiere", u"ANumeroCree"}},
        {u"Creer", {u"ANumeroProf", u"ANumeroMatiere", u"ACreationManuelle", u"ANumeroCree"}},
        {u"ModifierMatierePrincipale", {u"ANumeroRelationProfMatiere", u"AMatierePrincipale"}},
        {u"ModifierMatierePrincipaleTableau",
         {u"ATableauRelations", u"AMatierePrincipale", u"AOption"}},
        {u"ModifierCreationManuelle", {u"ANumeroRelationProfMatiere", u"ACreationManuelle"}},
        {u"InitialiserMatierePrincipale", {}, u"AdministrateurOuSuperviseur"},
        {u"Supprimer", {u"ANumeroRelationProfMatiere"}},
        {u"SupprimerTableau", {u"ATableauRelations", u"AOption"}}},
       {{u"Creer", u"ANumeroProf", Profs},
        {u"Creer", u"ANumeroMatiere", Matieres},
        {u"Creer", u"ANumeroCree", PM},
        {u"Supprimer", u"ANumeroRelationProfMatiere", PM},
        {u"SupprimerTableau", u"ATableauRelations.Elements", PM}}},
      {IServiceRelationProfNiveau::IID,
       {{u"CreerSurModele", {u"ARelationProfNiveau", u"ANumeroCree"}},
        {u"Creer",
         {u"ANumeroProf", u"ANumeroNiveau", u"AOrdre", u"ACreationManuelle", u"ANumeroCree"}},
        {u"ModifierNombreMaxClasses", {u"ANumeroRelationProfNiveau", u"ANombreMaxClasses"}},
        {u"ModifierOrdre", {u"ANumeroRelationProfNiveau", u"AOrdre"}},
        {u"ModifierCreationManuelle", {u"ANumeroRelationProfNiveau", u"ACreationManuelle"}},
        {u"ModifierCreationManuelleTableau",
         {u"ATableauRelations", u"ACreationManuelle", u"AOption"}},
        {u"CreerDefautDuProfesseur", {u"ANumeroProfesseur"}},
        {u"Supprimer", {u"ANumeroRelationProfNiveau"}},
        {u"SupprimerTableau", {u"ATableauRelations", u"AOption"}}},
       {{u"Creer", u"ANumeroProf", Profs},
        {u"Creer", u"ANumeroNiveau", &T<&B::XiNiveau>},
        {u"CreerDefautDuProfesseur", u"ANumeroProfesseur", Profs},
        {u"ModifierOrdre", u"ANumeroRelationProfNiveau", PN}}},
      {IServiceRelationProfAHE::IID,
       {{u"CreerSurModele", {u"ARelationProfAHE", u"ANumeroCree"}},
        {u"Creer", {u"ANumeroProfesseur", u"ANumeroAHE", u"ADureeAHE", u"ANumeroCree"}},
        {u"ModifierDuree", {u"ANumeroRelationProfAHE", u"ADureeAHE"}},
        {u"Supprimer", {u"ANumeroRelationProfAHE"}},
        {u"SupprimerTableau", {u"ATableauRelationsProfAHE", u"AOption"}}},
       {{u"Creer", u"ANumeroProfesseur", Profs},
        {u"Creer", u"ANumeroAHE", &T<&B::XiAHE>},
        {u"SupprimerTableau", u"ATableauRelationsProfAHE.Elements", AHE}}},
      {IServiceRelationProfsIncompatibles::IID,
       {{u"Creer", {u"ANumeroProf1", u"ANumeroProf2", u"ANumeroCree"}},
        {u"Supprimer", {u"ANumeroRelationProfsIncompatibles"}},
        {u"SupprimerTableau", {u"ATableauRelationsProfsIncompatibles", u"AOption"}}},
       {{u"Creer", u"ANumeroProf1", Profs},
        {u"Creer", u"ANumeroProf2", Profs},
        {u"Creer", u"ANumeroCree", PI},
        {u"SupprimerTableau", u"ATableauRelationsProfsIncompatibles.Elements", PI}}},
      {IServiceRelationRemplacantMatiere::IID,
       {{u"Creer", {u"ANumeroRemplacant", u"ANumeroMatiere", u"ANumeroCree"}},
        {u"Supprimer", {u"ANumeroRelationRemplacantMatiere"}},
        {u"SupprimerTableau", {u"ATableauRelationsRemplacantMatiere", u"AOption"}},
        {u"AffecterToutesLesMatieresAuProfesseur", {u"ANumeroProfesseur"}},
        {u"AffecterToutesLesMatieresAuxProfesseurs", {u"ANumerosProfesseurs", u"AOption"}},
        {u"AffecterLesMatieresEnseigneesAuProfesseur", {u"ANumeroProfesseur"}},
        {u"AffecterLesMatieresEnseigneesAuxProfesseurs", {u"ANumerosProfesseurs", u"AOption"}},
        {u"AffecterMatieresAuProfesseur", {u"ANumerosMatieres", u"ANumeroProfesseur"}},
        {u"AffecterMatieresAuxProfesseurs",
         {u"ANumerosMatieres", u"ANumerosProfesseurs", u"AOption"}}},
       {{u"Creer", u"ANumeroRemplacant", Profs},
        {u"Creer", u"ANumeroMatiere", Matieres},
        {u"Supprimer", u"ANumeroRelationRemplacantMatiere", RM},
        {u"AffecterToutesLesMatieresAuxProfesseurs", u"ANumerosProfesseurs.Elements", Profs},
        {u"AffecterMatieresAuxProfesseurs", u"ANumerosMatieres.Elements", Matieres},
        {u"AffecterMatieresAuxProfesseurs", u"ANumerosProfesseurs.Elements", Profs},
        {u"AffecterMatieresAuProfesseur", u"ANumeroProfesseur", Profs}}},
      {IServiceRelationPersonnelRessource::IID,
       {{u"Creer", {u"ANumeroPersonnel", u"AGenreRessource", u"ANumeroRessource", u"ANumeroCree"}},
        {u"AffecterLesResourcesAuPersonnel",
         {u"ATableauRessources", u"AGenreRessource", u"ANumeroPersonnel", u"AOption"}},
        {u"ModifierGroupe", {u"ANumeroRelationPersonnelRessource", u"ANumeroGroupe"}},
        {u"ModifierGroupeTableau",
         {u"ATableauRelationsPersonnelRessource", u"ANumeroGroupe", u"AOption"}},
        {u"Supprimer", {u"ANumeroRelationPersonnelRessource"}},
        {u"SupprimerTableau", {u"ATableauRelationsPersonnelRessource", u"AOption"}}},
       {{u"Creer", u"ANumeroPersonnel", &T<&B::XiPersonnel>},
        {u"AffecterLesResourcesAuPersonnel", u"ANumeroPersonnel", &T<&B::XiPersonnel>},
        {u"ModifierGroupe", u"ANumeroGroupe", &T<&B::XiGroupe>},
        {u"ModifierGroupeTableau", u"ANumeroGroupe", &T<&B::XiGroupe>},
        {u"ModifierGroupeTableau", u"ATableauRelationsPersonnelRessource.Elements", PR},
        {u"SupprimerTableau", u"ATableauRelationsPersonnelRessource.Elements", PR}}},
      {IServiceRelationAssouplissementMatiereRessource::IID,
       {{u"CreerSurModele", {u"ARelationAssouplissementMatiereRessource", u"ANumeroCree"}},
        {u"Creer",
         {u"ADiagnostic", u"ANumeroRessource", u"AGenreRessource", u"ANumeroMatiere",
          u"ANumeroCree"}},
        {u"Supprimer", {u"ANumeroRelationAssouplissementMatiereRessource"}},
        {u"SupprimerTableau", {u"ATableauRelationsAssoupMatRessources", u"AOption"}}},
       {{u"Creer", u"ANumeroMatiere", Matieres},
        {u"Creer", u"ANumeroCree", AMR},
        {u"SupprimerTableau", u"ATableauRelationsAssoupMatRessources.Elements", AMR}}},
  };
  return v;
}

class InscriptionsRelationsProfesseurs : public ::testing::Test {
 protected:
  InscriptionsRelationsProfesseurs() {
    TSetupBaseXi::SetListeProxies(&*Base, &Proxies);
    CreerServicesDeclares(&Proxies, nullptr, &*Base);
  }
  ~InscriptionsRelationsProfesseurs() override {
    TSetupBaseXi::SetListeProxies(&*Base, nullptr);
    Proxies.Vider();
  }
  static TXiClientServeur_* TableLiee(TInfoMethodeServiceInvocable* AMethode, const UString& ANom) {
    auto* s =
        dynamic_cast<TSerialisateurNumeroArticle*>(AMethode->GetSerialisateurParametre(ANom).get());
    return s ? s->Table() : nullptr;
  }
  TBaseScoEssai Base;
  TListeProxiesServicesInvocables Proxies;
};

// The room groups, the class links and the calendar links of earlier
// stages: every method with its right, the remote proxy's client types.
TEST_F(InscriptionsRelationsProfesseurs, LiensDesClassesSallesEtCalendriersDistants) {
  struct Cas {
    TGUID Guid;
    std::vector<std::u16string_view> Administrateur;  // the rest Base.Modifier
  };
  const Cas LCas[] = {
      {IServiceRelationSalles::IID, {}},
      {IServiceRelationClasseMatiere::IID, {u"NormaliserPoids"}},
      {IServiceRelationClassePP::IID, {}},
      {IServiceRelationClasseSimulation::IID, {}},
      {IServiceRelationPartiesDeClasse::IID, {}},
      {IServiceRelationAlternancePeriodeCalendrierCalendrier::IID, {}},
  };
  for (const Cas& c : LCas) {
    const TInterfaceInvocable* i = InterfaceInvocable(c.Guid);
    ASSERT_TRUE(i);
    SCOPED_TRACE(VersUtf8(UString(i->Nom)));
    for (const auto& m : i->Methodes()) {
      SCOPED_TRACE(VersUtf8(m.Nom));
      const bool LAdministrateur = std::ranges::count(c.Administrateur, m.Nom) == 1;
      EXPECT_EQ(m.Droit, LAdministrateur ? u"AdministrateurOuSuperviseur" : M);
    }
    IPtr<IProxyServiceInvocable> LProxy = Proxies.GetProxy(c.Guid);
    ASSERT_TRUE(LProxy);
    EXPECT_EQ(LProxy->GetTypesDeClient(), 10u);
  }
}

TEST_F(InscriptionsRelationsProfesseurs, SlotsDroitsEtLiaisons) {
  for (const TInterfaceAttendue& a : Attendues()) {
    const TInterfaceInvocable* i = InterfaceInvocable(a.Guid);
    ASSERT_TRUE(i);
    SCOPED_TRACE(VersUtf8(UString(i->Nom)));
    const auto& m = i->Methodes();
    ASSERT_EQ(m.size(), a.Slots.size());
    for (size_t k = 0; k < m.size(); ++k) {
      SCOPED_TRACE(VersUtf8(m[k].Nom));
      EXPECT_EQ(m[k].Nom, a.Slots[k].Nom);
      std::vector<std::u16string_view> p;
      for (const TInfoParametreMethode& x : m[k].Parametres) p.push_back(x.Nom);
      EXPECT_EQ(p, a.Slots[k].Parametres);
      EXPECT_EQ(m[k].Droit, a.Slots[k].Droit);
    }
    // Remote: the declared services' client types.
    IPtr<IProxyServiceInvocable> LProxy = Proxies.GetProxy(a.Guid);
    ASSERT_TRUE(LProxy);
    EXPECT_EQ(LProxy->GetTypesDeClient(), 10u);
    IPtr<IInfoServiceInvocable> LInfo =
        As<IAvecInfoServiceInvocable>(LProxy)->GetInfoServiceInvocable();
    for (const TLiaison& l : a.Liaisons) {
      SCOPED_TRACE(VersUtf8(UString(l.Methode)) + " " + VersUtf8(UString(l.Parametre)));
      TInfoMethodeServiceInvocable* d = LInfo->GetInfoMethodeDeNom(UString(l.Methode));
      ASSERT_TRUE(d);
      EXPECT_EQ(TableLiee(d, UString(l.Parametre)), l.Table(&*Base));
    }
  }
}

}  // namespace
}  // namespace inscriptions_relations_professeurs_test
}  // namespace tessaron
