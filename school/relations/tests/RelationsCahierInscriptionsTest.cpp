// The registrations of the workbook, quiz and progression links as the
// clients know them: each interface's slots in order, their parameters and
// rights, and the tables their numbers are bound to; and the grading links'
// rights (administrators recompute, the rest modify), each served remotely.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/services/InterfaceInvocable.h"
#include "invocation/ProxyServiceInvocable.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/grading/ServiceSco_RelationCahierDeTexteElement.h"
#include "school/interfaces/grading/ServiceSco_RelationDevoirService.h"
#include "school/interfaces/grading/ServiceSco_RelationDocumentJointTAF.h"
#include "school/interfaces/grading/ServiceSco_RelationDossierProgression.h"
#include "school/interfaces/grading/ServiceSco_RelationDossierProgressionElement.h"
#include "school/interfaces/grading/ServiceSco_RelationExecutionQCMRepondant.h"
#include "school/interfaces/grading/ServiceSco_RelationMetaMatiereEleve.h"
#include "school/interfaces/grading/ServiceSco_RelationNiveauMetaMatiere.h"
#include "school/interfaces/grading/ServiceSco_RelationPeriodeNotationClasse.h"
#include "school/interfaces/grading/ServiceSco_RelationPeriodeNotationService.h"
#include "school/interfaces/grading/ServiceSco_RelationProfMetaMatiere.h"
#include "school/interfaces/grading/ServiceSco_RelationProgressionProfesseur.h"
#include "school/interfaces/grading/ServiceSco_RelationTravailAFaireEleve.h"
#include "school/model/grading/TablesScoCahierDeTexte.h"
#include "school/model/grading/TablesScoQCM.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "service/base/SerialisateurNumeroArticle.h"

namespace tessaron {
namespace essai_relations_cahier_inscriptions {
namespace {

using FTable = TXiClientServeur_* (*)(TBaseXiSco*);

// Turns a table accessor of the base into a plain function. The accessors return different table
// types, so their member pointers differ in type; each instance converts its result to
// TXiClientServeur_*, which lets them all fit in one FTable column.
template <auto F>
TXiClientServeur_* T(TBaseXiSco* b) {
  return (b->*F)();
}

// One method as expected at its place in the interface. The place matters as much as the name, for
// both the slots and the parameters: the test compares them by position.
struct TSlot {
  std::u16string_view Nom;
  std::vector<std::u16string_view> Parametres;
};
// One number parameter and the table its serializer must be bound to. The table is given as a
// function because the expectations are built once, without a base, while the tables belong to the
// base of the running test.
struct TLiaison {
  std::u16string_view Methode, Parametre;  // "ATableau...Elements" for an array's elements
  FTable Table;
};
// Slots must be complete, since their count is compared with the interface's. Liaisons is a
// selection: a parameter left out of it is simply not checked for its table.
struct TInscription {
  TGUID Guid;
  std::vector<TSlot> Slots;
  std::vector<TLiaison> Liaisons;
};

// The expected registrations of seven interfaces. To change one of these interfaces, change its
// entry too: a slot added, moved or renamed, or a parameter renamed, makes the comparison fail.
const std::vector<TInscription>& Inscriptions() {
  using B = TBaseXiSco;
  // Short names for the accessors that come back in several bindings; a table used once is written
  // in place. These first ones are the link tables themselves.
  const FTable Cdt = &T<&B::XiRelationCahierDeTexteElement>;
  const FTable Doc = &T<&B::XiRelationDocumentJointTAF>;
  const FTable Taf = &T<&B::XiRelationTravailAFaireEleve>;
  const FTable Qcm = &T<&B::XiRelationExecutionQCMRepondant>;
  const FTable Arb = &T<&B::XiRelationDossierProgression>;
  const FTable Elt = &T<&B::XiRelationDossierProgressionElement>;
  const FTable Pro = &T<&B::XiRelationProgressionProfesseur>;
  // The tables at the other end of the links: folders and teachers, which several interfaces refer
  // to.
  const FTable Dossiers = &T<&B::XiDossierProgression>;
  const FTable Profs = &T<&B::XiProfesseur>;
  // Built on the first call and kept; the names are views on literals, which outlive it. Each
  // entry reads as identifier, slots, bindings. The first has 7 slots and 6 bindings: in Creer,
  // ANumeroCahierDeTexte belongs to the workbooks' table but ANumeroCree, the number handed back,
  // to the link's own table. ANumeroElementCDT, which comes with a genre, has no binding listed.
  static const std::vector<TInscription> v = {
      {IServiceRelationCahierDeTexteElement::IID,
       {{u"CreerSurModele", {u"ARelationCahierDeTexteElement", u"ANumeroCree"}},
        {u"Creer",
         {u"ANumeroCahierDeTexte", u"AGenreElementCDT", u"ANumeroElementCDT", u"ANumeroCree"}},
        {u"CreerDeProgression",
         {u"ANumeroCahierDeTexte", u"AGenreElementCDT", u"ANumeroElementCDT",
          u"ANumeroRelationDossierProgressionElement", u"ANumeroCree"}},
        {u"ModifierOrdre", {u"ANumeroRelationCahierDeTexteElement", u"AOrdre"}},
        {u"ModifierRelationDossierProgressionElement",
         {u"ANumeroRelationCahierDeTexteElement", u"ANumeroRelationDossierProgressionElement"}},
        {u"Supprimer", {u"ANumeroRelationCahierDeTexteElement"}},
        {u"SupprimerTableau", {u"ATableauRelationsCahierDeTexteElement", u"AOption"}}},
       {{u"Creer", u"ANumeroCahierDeTexte", &T<&B::XiCahierDeTexte>},
        {u"Creer", u"ANumeroCree", Cdt},
        {u"CreerDeProgression", u"ANumeroRelationDossierProgressionElement", Elt},
        {u"ModifierOrdre", u"ANumeroRelationCahierDeTexteElement", Cdt},
        {u"ModifierRelationDossierProgressionElement", u"ANumeroRelationDossierProgressionElement",
         Elt},
        {u"SupprimerTableau", u"ATableauRelationsCahierDeTexteElement.Elements", Cdt}}},
      {IServiceRelationDocumentJointTAF::IID,
       {{u"Creer",
         {u"ANumeroDocumentJoint", u"AGenreElementCDT", u"ANumeroElementCDT", u"ANumeroCree"}},
        {u"Modifier", {u"ANumeroRelationDocumentJointTAF", u"ARelationDocumentJointTAF"}},
        {u"Supprimer", {u"ANumeroRelationDocumentJointTAF", u"ASuppressionElementCDT"}},
        {u"SupprimerTableau",
         {u"ATableauRelationsDocumentJointTAF", u"ASuppressionElementCDT", u"AOption"}}},
       {{u"Creer", u"ANumeroDocumentJoint", &T<&B::XiDocumentJoint>},
        {u"Modifier", u"ANumeroRelationDocumentJointTAF", Doc},
        {u"SupprimerTableau", u"ATableauRelationsDocumentJointTAF.Elements", Doc}}},
      {IServiceRelationTravailAFaireEleve::IID,
       {{u"Creer", {u"ANumeroEleve", u"ANumeroTravailAFaire", u"ADateRealisation", u"ANumeroCree"}},
        {u"ModifierDateRealisation", {u"ANumeroRelationTravailAFaireEleve", u"ADateRealisation"}},
        {u"Supprimer", {u"ANumeroRelationTravailAFaireEleve"}},
        {u"SupprimerTableau", {u"ATableauRelations", u"AOption"}}},
       {{u"Creer", u"ANumeroEleve", &T<&B::XiEleve>},
        {u"Creer", u"ANumeroTravailAFaire", &T<&B::XiTravailAFaire>},
        {u"SupprimerTableau", u"ATableauRelations.Elements", Taf}}},
      {IServiceRelationExecutionQCMRepondant::IID,
       {{u"CreerSurModele", {u"ARelation", u"ANumeroCree"}},
        {u"ModifierRessenti", {u"ANumeroRelationExecutionQCMRepondant", u"ARessenti"}},
        {u"Supprimer", {u"ANumeroRelationExecutionQCMRepondant"}},
        {u"SupprimerTableau", {u"ATableauRelations", u"AOption"}}},
       {{u"CreerSurModele", u"ANumeroCree", Qcm},
        {u"ModifierRessenti", u"ANumeroRelationExecutionQCMRepondant", Qcm},
        {u"SupprimerTableau", u"ATableauRelations.Elements", Qcm}}},
      {IServiceRelationDossierProgression::IID,
       {{u"Creer", {u"ANumeroPere", u"ANumeroFils", u"ANumeroCree"}},
        {u"ModifierOrdre",
         {u"ANumeroRelationDossierProgression", u"AOrdre", u"AGestionContinuiteOrdre"}},
        {u"ChangerNumeroPere", {u"ANumeroRelationDossierProgression", u"ANumeroNouveauPere"}},
        {u"EchangerOrdre", {u"ANumeroRelationSource", u"ANumeroRelationTarget"}},
        {u"Supprimer", {u"ANumeroRelationDossierProgression"}},
        {u"SupprimerTableau", {u"ATableauRelationsDossierProgression", u"AOption"}}},
       {{u"Creer", u"ANumeroPere", Dossiers},
        {u"Creer", u"ANumeroFils", Dossiers},
        {u"ChangerNumeroPere", u"ANumeroNouveauPere", Dossiers},
        {u"EchangerOrdre", u"ANumeroRelationSource", Arb},
        {u"EchangerOrdre", u"ANumeroRelationTarget", Arb},
        {u"SupprimerTableau", u"ATableauRelationsDossierProgression.Elements", Arb}}},
      {IServiceRelationDossierProgressionElement::IID,
       {{u"CreerSurModele", {u"ARelationDossierProgressionElement", u"ANumeroCree"}},
        {u"Creer",
         {u"ANumeroDossierProgression", u"AGenreElementCDT", u"ANumeroElementCDT",
          u"ANumeroProfesseur", u"ANumeroCree"}},
        {u"ModifierOrdre",
         {u"ANumeroRelationDossierProgressionElement", u"AOrdre", u"AGestionContinuiteOrdre"}},
        {u"ModifierPublic", {u"ANumeroRelationDossierProgressionElement", u"AEstPublic"}},
        {u"ChangerNumeroDossierProgression",
         {u"ANumeroRelationDossierProgressionElement", u"ANumeroNouveauDossierProgression"}},
        {u"EchangerOrdre", {u"ANumeroRelationSource", u"ANumeroRelationTarget"}},
        {u"AffecterAuCoursEtSemaine",
         {u"ANumeroProfesseur", u"ANumeroCours", u"ANumeroSemaine", u"ADateProchainCours",
          u"AOptionTitre", u"ATableauRelationsDossierProgressionElement"}},
        {u"Supprimer", {u"ANumeroRelationDossierProgressionElement"}},
        {u"SupprimerTableau", {u"ATableauRelationsDossierProgressionElement", u"AOption"}}},
       {{u"Creer", u"ANumeroDossierProgression", Dossiers},
        {u"Creer", u"ANumeroProfesseur", Profs},
        {u"ChangerNumeroDossierProgression", u"ANumeroNouveauDossierProgression", Dossiers},
        {u"EchangerOrdre", u"ANumeroRelationTarget", Elt},
        {u"AffecterAuCoursEtSemaine", u"ANumeroProfesseur", Profs},
        {u"AffecterAuCoursEtSemaine", u"ANumeroCours", &T<&B::XiCours>},
        {u"AffecterAuCoursEtSemaine", u"ATableauRelationsDossierProgressionElement.Elements", Elt},
        {u"SupprimerTableau", u"ATableauRelationsDossierProgressionElement.Elements", Elt}}},
      {IServiceRelationProgressionProfesseur::IID,
       {{u"Creer", {u"ANumeroProgression", u"ANumeroProfesseur", u"AProprietaire", u"ANumeroCree"}},
        {u"CreerTableau",
         {u"ANumeroProgression", u"ATableauProfesseurs", u"AProprietaire", u"AOption"}},
        {u"ModifierPropriete", {u"ANumeroRelationProgressionProfesseur", u"AProprietaire"}},
        {u"ModifierProprieteTableau", {u"ATableauRelations", u"AProprietaire", u"AOption"}},
        {u"Supprimer", {u"ANumeroRelationProgressionProfesseur"}}},
       {{u"Creer", u"ANumeroProgression", &T<&B::XiProgression>},
        {u"CreerTableau", u"ATableauProfesseurs.Elements", Profs},
        {u"ModifierPropriete", u"ANumeroRelationProgressionProfesseur", Pro},
        {u"ModifierProprieteTableau", u"ATableauRelations.Elements", Pro}}},
  };
  return v;
}

// Only descriptions are read here: no service is called and no article created, so neither
// transactions nor doubles are set up.
class RelationsCahierInscriptions : public ::testing::Test {
 protected:
  // The declared services are what fills the list; Info() would find no proxy without them.
  RelationsCahierInscriptions() {
    TSetupBaseXi::SetListeProxies(&*Base, &Proxies);
    CreerServicesDeclares(&Proxies, nullptr, &*Base);
  }
  // The base lets go of the list before it is emptied, so it does not keep hold of a list without
  // services.
  ~RelationsCahierInscriptions() override {
    TSetupBaseXi::SetListeProxies(&*Base, nullptr);
    Proxies.Vider();
  }
  // A remote proxy's description of the interface.
  IPtr<IInfoServiceInvocable> Info(const TGUID& AGuid) {
    IPtr<IProxyServiceInvocable> p = Proxies.GetProxy(AGuid);
    // An EXPECT followed by a return, because the ASSERT macros return without a value and cannot
    // be used in a function that gives a result. The caller must therefore check for null, as both
    // tests do with ASSERT_TRUE.
    EXPECT_TRUE(p);
    if (!p) return nullptr;
    // Checked here rather than in a test, so that every interface whose description is asked for
    // has its client types compared too.
    EXPECT_EQ(p->GetTypesDeClient(), 10u);
    return As<IAvecInfoServiceInvocable>(p)->GetInfoServiceInvocable();
  }
  TBaseScoEssai Base;
  TListeProxiesServicesInvocables Proxies;
};

// Two sources are compared with the expectations: the interface's declaration, for slots,
// parameters and rights, then the proxy's description, for the tables. Both are found by the same
// identifier.
TEST_F(RelationsCahierInscriptions, SlotsDroitsEtLiaisons) {
  for (const TInscription& a : Inscriptions()) {
    const TInterfaceInvocable* i = InterfaceInvocable(a.Guid);
    ASSERT_TRUE(i);
    // Names the interface in each failure below; the traces inside the loops add the method or the
    // parameter, as all entries go through the same lines.
    SCOPED_TRACE(VersUtf8(UString(i->Nom)));
    const auto& m = i->Methodes();
    // An ASSERT, not an EXPECT: the loop uses the same index in both lists, and a shorter expected
    // list would be read past its end.
    ASSERT_EQ(m.size(), a.Slots.size());
    for (size_t k = 0; k < m.size(); ++k) {
      SCOPED_TRACE(VersUtf8(m[k].Nom));
      EXPECT_EQ(m[k].Nom, a.Slots[k].Nom);
      // The names are gathered first so that one comparison covers their number, their order and
      // their spelling, and a failure shows both lists whole.
      std::vector<std::u16string_view> p;
      for (const TInfoParametreMethode& x : m[k].Parametres) p.push_back(x.Nom);
      EXPECT_EQ(p, a.Slots[k].Parametres);
      // The same right for every slot of these interfaces, so it has no column in the
      // expectations.
      EXPECT_EQ(m[k].Droit, u"Base.Modifier");
    }
    IPtr<IInfoServiceInvocable> LInfo = Info(a.Guid);
    ASSERT_TRUE(LInfo);
    // Looked up by name, not by place. For an array the name goes down to its elements:
    // "ATableauRelations.Elements" asks for the serializer of one element, the one that holds a
    // table, not for the array's.
    for (const TLiaison& l : a.Liaisons) {
      SCOPED_TRACE(VersUtf8(UString(l.Methode) + u"." + UString(l.Parametre)));
      TInfoMethodeServiceInvocable* d = LInfo->GetInfoMethodeDeNom(UString(l.Methode));
      ASSERT_TRUE(d);
      // The cast gives null when the parameter has no serializer or has one of another kind, such
      // as a plain integer's. The ASSERT then stops before its table is read.
      auto* s = dynamic_cast<TSerialisateurNumeroArticle*>(
          d->GetSerialisateurParametre(UString(l.Parametre)).get());
      ASSERT_TRUE(s);
      // The addresses are compared: it must be this very base's table, not just one of the same
      // type. The accessor is called only now, with the base of the running test.
      EXPECT_EQ(s->Table(), l.Table(&*Base));
    }
  }
}

// The grading links stage 10 built: served remotely, every slot modifies
// but the recomputation of a teacher's sums, for administrators.
TEST_F(RelationsCahierInscriptions, DroitsDesLiensDeNotation) {
  // These interfaces have no entry in Inscriptions(): their slots are not compared by name or
  // order, only their rights.
  for (const TGUID& g :
       {IServiceRelationPeriodeNotationClasse::IID, IServiceRelationPeriodeNotationService::IID,
        IServiceRelationDevoirService::IID, IServiceRelationProfMetaMatiere::IID,
        IServiceRelationMetaMatiereEleve::IID, IServiceRelationNiveauMetaMatiere::IID}) {
    const TInterfaceInvocable* i = InterfaceInvocable(g);
    ASSERT_TRUE(i);
    SCOPED_TRACE(VersUtf8(UString(i->Nom)));
    // Asked for its checks alone: a proxy exists, with the expected client types, and gives a
    // description.
    ASSERT_TRUE(Info(g));
    // The right expected is chosen by the slot's name: "Recalculer" asks for an administrator or
    // supervisor, any other name for the right to modify. A recomputation added under another name
    // would be expected to have the ordinary right.
    for (const auto& m : i->Methodes())
      EXPECT_EQ(m.Droit, m.Nom == u"Recalculer" ? u"AdministrateurOuSuperviseur" : u"Base.Modifier")
          << VersUtf8(m.Nom);
  }
  // The number of slots is fixed for this interface alone, so that one added or lost is noticed
  // even though the loop above accepts any number.
  EXPECT_EQ(InterfaceInvocable(IServiceRelationPeriodeNotationService::IID)->Methodes().size(),
            20u);
}

}  // namespace
}  // namespace essai_relations_cahier_inscriptions
}  // namespace tessaron
