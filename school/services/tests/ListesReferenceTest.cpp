// The reference lists over a small school: each deletion hands its
// referring records, in their table's order, to the services that own them
// (recording doubles that write as the real ones do) with the value they
// take, and leaves the base as it was when a step of the cascade fails; the
// protected entries; the sub-items' orders; the interfaces as their tables
// say; a remote caller's rights and the Idents of an array's failures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "essais/RefusEssai.h"
#include "school/frame/ListesReference.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/grading/ServiceSco_RelationEleveSousItem.h"
#include "school/interfaces/grading/ServiceSco_RelationEvaluationSousItem.h"
#include "school/interfaces/grading/ServiceSco_SousItem.h"
#include "school/interfaces/life/ServiceSco_Eleve.h"
#include "school/interfaces/life/ServiceSco_EleveGEPDirect.h"
#include "school/interfaces/life/ServiceSco_OrientationEleve.h"
#include "school/interfaces/life/ServiceSco_PassageInfirmerie.h"
#include "school/interfaces/life/ServiceSco_Provenance.h"
#include "school/interfaces/life/ServiceSco_RaisonNonCotisationMutuelle.h"
#include "school/interfaces/life/ServiceSco_RegimeEleve.h"
#include "school/interfaces/life/ServiceSco_RegimeSortie.h"
#include "school/interfaces/life/ServiceSco_RelationSpecialiteOption.h"
#include "school/interfaces/life/ServiceSco_RelationSymptomeMedicalPassageInfirmerie.h"
#include "school/interfaces/life/ServiceSco_Specialite.h"
#include "school/interfaces/life/ServiceSco_StatutEleve.h"
#include "school/interfaces/life/ServiceSco_SymptomeMedical.h"
#include "school/interfaces/life/ServiceSco_TypeInterventionInfirmerie.h"
#include "school/interfaces/people/ServiceSco_Professeur.h"
#include "school/interfaces/people/ServiceSco_RelationProfessionSituation.h"
#include "school/interfaces/people/ServiceSco_Responsable.h"
#include "school/interfaces/people/ServiceSco_ResponsableGEP.h"
#include "school/interfaces/people/ServiceSco_Situation.h"
#include "school/interfaces/people/ServiceSco_Statut.h"
#include "school/interfaces/settings/ServiceSco_RelationFamille.h"
#include "school/interfaces/settings/ServiceSco_SousFamille.h"
#include "school/interfaces/structure/ServiceSco_Etablissement.h"
#include "school/model/grading/TablesScoCompetences.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TableSco_EleveGEP.h"
#include "school/model/life/TableSco_Provenance.h"
#include "school/model/life/TableSco_RaisonNonCotisationMutuelle.h"
#include "school/model/life/TableSco_RegimeEleve.h"
#include "school/model/life/TableSco_RegimeSortie.h"
#include "school/model/life/TableSco_StatutEleve.h"
#include "school/model/life/TablesScoInfirmerie.h"
#include "school/model/life/TablesScoOrientation.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/people/TableSco_RelationProfessionSituation.h"
#include "school/model/people/TableSco_Responsable.h"
#include "school/model/people/TableSco_ResponsableGEP.h"
#include "school/model/people/TableSco_Situation.h"
#include "school/model/people/TableSco_Statut.h"
#include "school/model/settings/TableSco_Famille.h"
#include "school/model/settings/TableSco_RelationFamille.h"
#include "school/model/settings/TableSco_SousFamille.h"
#include "school/structure/tests/EcoleEssai.h"
#include "service/base/ResultatBase.h"

namespace tessaron {

// Declared in namespace tessaron so that they link to the services' definitions; inside the
// anonymous namespace below they would name other functions. The table test at the end reads all
// twelve, and the remote callers' tests also use those of the provenances and the sub-items.
const TDeclarationService& DeclarationServiceProvenance();
const TDeclarationService& DeclarationServiceSituation();
const TDeclarationService& DeclarationServiceStatutEleve();
const TDeclarationService& DeclarationServiceRaisonNonCotisationMutuelle();
const TDeclarationService& DeclarationServiceRegimeEleve();
const TDeclarationService& DeclarationServiceRegimeSortie();
const TDeclarationService& DeclarationServiceSymptomeMedical();
const TDeclarationService& DeclarationServiceTypeInterventionInfirmerie();
const TDeclarationService& DeclarationServiceSousFamille();
const TDeclarationService& DeclarationServiceSousItem();
const TDeclarationService& DeclarationServiceStatut();
const TDeclarationService& DeclarationServiceSpecialite();

namespace essai_listes_reference {
namespace {

using essai::Refus;
using essai_structure::TConnexion;
using essai_structure::TEcoleEssai;

using TTable = TXiClientServeur_* (*)(TBaseXiSco*);

// The protected entries' refusals are compared with this whole sentence, so a refusal for another
// reason does not pass for protection.
constexpr const char* KParDefaut = "Le traitement n'est pas autorisé sur un article par défaut";

// The calls the doubles received, each "Interface.Method count"; the call
// of rank Echec (from 0) raises before it writes.
struct TAppels {
  // The doubles of a fixture share one list, so it also shows the order of calls between different
  // owners.
  std::vector<std::string> Liste;
  // With -1 no call fails, since the rank of a call is never below 0.
  int Echec = -1;
  // The array setters report a failure in their result, raising nothing.
  bool ResultatEnEchec = false;
  void Noter(std::string AAppel) {
    // The call is added before the rank is tested, so the one that fails is in the list too. With
    // Echec at 2, the third call brings the size to 3, its rank is 3 - 1 = 2, and it raises.
    Liste.push_back(std::move(AAppel));
    if (static_cast<int>(Liste.size()) - 1 == Echec) throw Exception(u"refusé par le double");
  }
};

// Each article of ATable in AArticles gets AValeur in its field AChamp.
void Ecrire(TXiClientServeur_* ATable, UStringView AChamp, std::span<const uint32_t> AArticles,
            uint32_t AValeur) {
  for (uint32_t n : AArticles) {
    // The buffer takes its layout from the table's description, so one function serves tables of
    // different record types. The record is read whole, one field is changed and the record is
    // written back, which keeps its other fields. The table is written directly, so no service
    // call is recorded on the way.
    service_declare::TTamponEnregistrement r(ATable->Description());
    ATable->LireArticle(n, r.Adresse());
    ChampNumeroDe(ATable, r.Adresse(), AChamp) = AValeur;
    ATable->Modifier(n, r.Adresse());
  }
}

// Common base of the doubles. It keeps plain pointers to the school's base and to the record of
// calls, both of which belong to the fixture and have to outlive the doubles' use. A derived class
// names its interface and passes on the table, the field and the text to record.
class TDoubleListes : public TObjetInterfacable {
 public:
  TS_CLASSE(TDoubleListes, TObjetInterfacable)
  TDoubleListes(TBaseXiSco* ABase, TAppels* AAppels)
      : TObjetInterfacable(true), B(ABase), J(AAppels) {}

 protected:
  void Noter(const char* AAppel, size_t ANombre) {
    // The count is the number of records handed over. "Eleve.ModifierProvenanceTableau 3"
    // therefore means one call for three pupils, not three calls.
    J->Noter(std::string(AAppel) + " " + std::to_string(ANombre));
  }
  // Noted, then each article of the table given the value.
  IPtr<IResultat> Tableau(const char* AAppel, TXiClientServeur_* ATable, const char16_t* AChamp,
                          std::span<const uint32_t> AArticles, uint32_t AValeur) {
    // The order matters. A failure set through Echec raises here, before this call writes. One set
    // through ResultatEnEchec is reported after the records are written, so the deletion under
    // test has a real write to undo. A null result means success.
    Noter(AAppel, AArticles.size());
    Ecrire(ATable, AChamp, AArticles, AValeur);
    if (J->ResultatEnEchec) return Nouveau<TErreur>(u"refusé dans le résultat");
    return nullptr;
  }
  void Effacer(const char* AAppel, TXiClientServeur_* ATable, std::span<const uint32_t> AArticles) {
    // Noted first, like the setters, so a call made to fail deletes nothing itself.
    Noter(AAppel, AArticles.size());
    for (uint32_t n : AArticles) ATable->Supprimer(n);
  }
  TBaseXiSco* B;
  TAppels* J;
};

// Double of the pupils' service. The overrides differ in the field they write and the text they
// record, and the operation's option is ignored, so no expected list says which option was passed.
class TElevesListes : public TDoubleListes, public TNonApplicable_IServiceEleve {
 public:
  TS_CLASSE(TElevesListes, TDoubleListes)
  TS_INTERFACES(IServiceEleve)
  using TDoubleListes::TDoubleListes;
  using O = const TypeOptionOperationTableau&;
  IPtr<IResultat> ModifierProvenanceTableau(std::span<const uint32_t> l, uint32_t v, O) override {
    return Tableau("Eleve.ModifierProvenanceTableau", B->XiEleve(), u"NumeroProvenance", l, v);
  }
  IPtr<IResultat> ModifierRaisonNonCotisationMutuelleTableau(std::span<const uint32_t> l,
                                                             uint32_t v, O) override {
    return Tableau("Eleve.ModifierRaisonNonCotisationMutuelleTableau", B->XiEleve(),
                   u"NumeroRaisonNonCotisationMutuelle", l, v);
  }
  // The status of the current year and that of the previous year are two fields of the same pupil
  // record. Each has its own setter, so the expected lists tell them apart.
  IPtr<IResultat> ModifierStatutEleveScolariteActiveTableau(std::span<const uint32_t> l, uint32_t v,
                                                            O) override {
    return Tableau("Eleve.ModifierStatutEleveScolariteActiveTableau", B->XiEleve(),
                   u"ScolariteActive.NumeroStatutEleve", l, v);
  }
  IPtr<IResultat> ModifierStatutEleveScolaritePrecedenteTableau(std::span<const uint32_t> l,
                                                                uint32_t v, O) override {
    return Tableau("Eleve.ModifierStatutEleveScolaritePrecedenteTableau", B->XiEleve(),
                   u"ScolaritePrecedente.NumeroStatutEleve", l, v);
  }
  IPtr<IResultat> ModifierRegimeTableau(std::span<const uint32_t> l, uint32_t v,
                                        bool ASupprimerPrevisionnel, O) override {
    // The flag goes into the recorded text. The cascade on pupils' regimes expects the name
    // without "(supprimer)", so the service has to pass false.
    return Tableau(ASupprimerPrevisionnel ? "Eleve.ModifierRegimeTableau(supprimer)"
                                          : "Eleve.ModifierRegimeTableau",
                   B->XiEleve(), u"ScolariteActive.NumeroRegimeEleve", l, v);
  }
  IPtr<IResultat> ModifierRegimeSortieTableau(std::span<const uint32_t> l, uint32_t v, O) override {
    return Tableau("Eleve.ModifierRegimeSortieTableau", B->XiEleve(),
                   u"ScolariteActive.NumeroRegimeSortie", l, v);
  }
};

// These pupils are written one whole record at a time, hence one call for each pupil with a count
// of 1. ResultatEnEchec has no effect here, and only Echec makes such a call fail.
class TElevesGEPListes : public TDoubleListes, public TNonApplicable_IServiceEleveGEPDirect {
 public:
  TS_CLASSE(TElevesGEPListes, TDoubleListes)
  TS_INTERFACES(IServiceEleveGEPDirect)
  using TDoubleListes::TDoubleListes;
  void ModifierSurModele(uint32_t n, TypeEleveGEP& e) override {
    Noter("EleveGEP.ModifierSurModele", 1);
    // The record already carries the new value set by the service under test. The double stores it
    // as it comes and chooses nothing.
    B->XiEleveGEP()->Modifier(n, e);
  }
};

class TResponsablesListes : public TDoubleListes, public TNonApplicable_IServiceResponsable {
 public:
  TS_CLASSE(TResponsablesListes, TDoubleListes)
  TS_INTERFACES(IServiceResponsable)
  using TDoubleListes::TDoubleListes;
  IPtr<IResultat> ModifierSituationTableau(std::span<const uint32_t> l, uint32_t v,
                                           const TypeOptionOperationTableau&) override {
    // The method has the same name as in the next class, so the prefix in the recorded text is
    // what tells the two owners apart.
    return Tableau("Responsable.ModifierSituationTableau", B->XiResponsable(), u"NumeroSituation",
                   l, v);
  }
};

class TResponsablesGEPListes : public TDoubleListes, public TNonApplicable_IServiceResponsableGEP {
 public:
  TS_CLASSE(TResponsablesGEPListes, TDoubleListes)
  TS_INTERFACES(IServiceResponsableGEP)
  using TDoubleListes::TDoubleListes;
  IPtr<IResultat> ModifierSituationTableau(std::span<const uint32_t> l, uint32_t v,
                                           const TypeOptionOperationTableau&) override {
    return Tableau("ResponsableGEP.ModifierSituationTableau", B->XiResponsableGEP(),
                   u"NumeroSituation", l, v);
  }
};

// The links between an occupation and a situation have no meaning without the situation, so this
// owner deletes them where the others write a value.
class TProfessionsSituationListes : public TDoubleListes,
                                    public TNonApplicable_IServiceRelationProfessionSituation {
 public:
  TS_CLASSE(TProfessionsSituationListes, TDoubleListes)
  TS_INTERFACES(IServiceRelationProfessionSituation)
  using TDoubleListes::TDoubleListes;
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> l,
                                   const TypeOptionOperationTableau&) override {
    Effacer("RelationProfessionSituation.SupprimerTableau", B->XiRelationProfessionSituation(), l);
    return nullptr;
  }
};

// As the teachers' service: a teacher always has a status.
class TProfesseursListes : public TDoubleListes, public TNonApplicable_IServiceProfesseur {
 public:
  TS_CLASSE(TProfesseursListes, TDoubleListes)
  TS_INTERFACES(IServiceProfesseur)
  using TDoubleListes::TDoubleListes;
  IPtr<IResultat> ModifierStatutTableau(std::span<const uint32_t> l, uint32_t v,
                                        const TypeOptionOperationTableau&) override {
    // Noted before the check, so a refused status still leaves its call in the list.
    Noter("Professeur.ModifierStatutTableau", l.size());
    // The status has to exist before a teacher is written. When the value handed over is 0, this
    // raises "Article inexistant" and no teacher has changed.
    TCustomXi::VerifierArticleExiste(B->XiStatut(), v, false);
    Ecrire(B->XiProfesseur(), u"NumeroStatut", l, v);
    return nullptr;
  }
};

class TPassagesListes : public TDoubleListes, public TNonApplicable_IServicePassageInfirmerie {
 public:
  TS_CLASSE(TPassagesListes, TDoubleListes)
  TS_INTERFACES(IServicePassageInfirmerie)
  using TDoubleListes::TDoubleListes;
  void ModifierTypeIntervention(uint32_t n, uint32_t v) override {
    // The single number is wrapped as an array of one, to share the noting and writing of the base
    // class. The method returns nothing, so only an exception can report a failure to its caller.
    const uint32_t l[] = {n};
    Tableau("PassageInfirmerie.ModifierTypeIntervention", B->XiPassageInfirmerie(),
            u"NumeroTypeIntervention", l, v);
  }
};

class TSymptomesPassageListes
    : public TDoubleListes,
      public TNonApplicable_IServiceRelationSymptomeMedicalPassageInfirmerie {
 public:
  TS_CLASSE(TSymptomesPassageListes, TDoubleListes)
  TS_INTERFACES(IServiceRelationSymptomeMedicalPassageInfirmerie)
  using TDoubleListes::TDoubleListes;
  void SupprimerSymptomeMedicalPassageInfirmerie(uint32_t n) override {
    const uint32_t l[] = {n};
    // The recorded name is shorter than the method's, and the expected lists use this short form.
    Effacer("RelationSymptomeMedicalPassageInfirmerie.Supprimer", SymptomesPassage(), l);
  }
  TXiClientServeur_* SymptomesPassage() { return B->XiRelationSymptomeMedicalPassageInfirmerie(); }
};

class TSpecialitesOptionListes : public TDoubleListes,
                                 public TNonApplicable_IServiceRelationSpecialiteOption {
 public:
  TS_CLASSE(TSpecialitesOptionListes, TDoubleListes)
  TS_INTERFACES(IServiceRelationSpecialiteOption)
  using TDoubleListes::TDoubleListes;
  void Supprimer(uint32_t n) override {
    // One link is deleted per call, so a speciality with two options produces two entries with a
    // count of 1.
    const uint32_t l[] = {n};
    Effacer("RelationSpecialiteOption.Supprimer", B->XiRelationSpecialiteOption(), l);
  }
};

class TSpecialitesEtablissementListes
    : public TDoubleListes,
      public TNonApplicable_IServiceRelationSpecialiteEtablissement {
 public:
  TS_CLASSE(TSpecialitesEtablissementListes, TDoubleListes)
  TS_INTERFACES(IServiceRelationSpecialiteEtablissement)
  using TDoubleListes::TDoubleListes;
  void Supprimer(uint32_t n) override {
    const uint32_t l[] = {n};
    Effacer("RelationSpecialiteEtablissement.Supprimer", B->XiRelationSpecialiteEtablissement(), l);
  }
};

class TOrientationsListes : public TDoubleListes, public TNonApplicable_IServiceOrientationEleve {
 public:
  TS_CLASSE(TOrientationsListes, TDoubleListes)
  TS_INTERFACES(IServiceOrientationEleve)
  using TDoubleListes::TDoubleListes;
  // The whole wish is handed over, already changed by the service under test, with one call for
  // each wish.
  void Modifier(uint32_t n, TypeOrientationEleve& r) override {
    Noter("OrientationEleve.Modifier", 1);
    B->XiOrientationEleve()->Modifier(n, r);
  }
};

class TFamillesListes : public TDoubleListes, public TNonApplicable_IServiceRelationFamille {
 public:
  TS_CLASSE(TFamillesListes, TDoubleListes)
  TS_INTERFACES(IServiceRelationFamille)
  using TDoubleListes::TDoubleListes;
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> l,
                                   const TypeOptionOperationTableau&) override {
    // The links are deleted in one call, whose count is the number of links.
    Effacer("RelationFamille.SupprimerTableau", B->XiRelationFamille(), l);
    return nullptr;
  }
};

class TElevesSousItemListes : public TDoubleListes,
                              public TNonApplicable_IServiceRelationEleveSousItem {
 public:
  TS_CLASSE(TElevesSousItemListes, TDoubleListes)
  TS_INTERFACES(IServiceRelationEleveSousItem)
  using TDoubleListes::TDoubleListes;
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> l, bool ADeverrouiller,
                                   const TypeOptionOperationTableau&) override {
    // The flag shows in the text, so a test can require that the locked results of pupils be
    // unlocked by the deletion.
    Effacer(ADeverrouiller ? "RelationEleveSousItem.SupprimerTableau(deverrouiller)"
                           : "RelationEleveSousItem.SupprimerTableau",
            B->XiRelationEleveSousItem(), l);
    return nullptr;
  }
};

// Reports a refusal in its result, raising nothing, when Refuser is set.
class TEvaluationsSousItemListes : public TDoubleListes,
                                   public TNonApplicable_IServiceRelationEvaluationSousItem {
 public:
  TS_CLASSE(TEvaluationsSousItemListes, TDoubleListes)
  TS_INTERFACES(IServiceRelationEvaluationSousItem)
  using TDoubleListes::TDoubleListes;
  IPtr<IResultat> SupprimerRelationsEtNettoyerEvaluations(std::span<const uint32_t> l) override {
    // The links are deleted first and the refusal comes after. A service that ignored the returned
    // error would lose them, and one that heeds it has to bring them back.
    Effacer("RelationEvaluationSousItem.SupprimerRelationsEtNettoyerEvaluations",
            B->XiRelationEvaluationSousItem(), l);
    if (Refuser) return Nouveau<TErreur>(u"évaluation verrouillée");
    return nullptr;
  }
  // Shared by the class, because the object itself is created inside Remplacer and no test holds
  // it. The fixture's constructor sets it back to false, so a test that raised it does not affect
  // the next.
  static inline bool Refuser = false;
};

template <class I, class S>
void Remplacer(TListeProxiesServicesInvocables* AListe, TBaseXiSco* ABase, TAppels* AAppels) {
  IPtr<IProxyServiceInvocable> p = Nouveau<essai_structure::TProxyDouble>(I::IID);
  p->SetService(IPtr<IInterface>(Nouveau<S>(ABase, AAppels)));
  AListe->AjouterProxy(p);
}

// The members are public because the functions held by the cascade cases are not members: they
// receive the fixture as a parameter and use E, B() and Nouveau through it.
class Listes : public ::testing::Test {
 public:
  // The fourteen services that own referring records are replaced by doubles over the same base
  // and the same record of calls. The services under test are not in this list, so they stay the
  // real ones.
  Listes() {
    TListeProxiesServicesInvocables* l = &E.Proxies;
    TBaseXiSco* b = &*E.Base;
    Remplacer<IServiceEleve, TElevesListes>(l, b, &J);
    Remplacer<IServiceEleveGEPDirect, TElevesGEPListes>(l, b, &J);
    Remplacer<IServiceResponsable, TResponsablesListes>(l, b, &J);
    Remplacer<IServiceResponsableGEP, TResponsablesGEPListes>(l, b, &J);
    Remplacer<IServiceRelationProfessionSituation, TProfessionsSituationListes>(l, b, &J);
    Remplacer<IServiceProfesseur, TProfesseursListes>(l, b, &J);
    Remplacer<IServicePassageInfirmerie, TPassagesListes>(l, b, &J);
    Remplacer<IServiceRelationSymptomeMedicalPassageInfirmerie, TSymptomesPassageListes>(l, b, &J);
    Remplacer<IServiceRelationSpecialiteOption, TSpecialitesOptionListes>(l, b, &J);
    Remplacer<IServiceRelationSpecialiteEtablissement, TSpecialitesEtablissementListes>(l, b, &J);
    Remplacer<IServiceOrientationEleve, TOrientationsListes>(l, b, &J);
    Remplacer<IServiceRelationFamille, TFamillesListes>(l, b, &J);
    Remplacer<IServiceRelationEleveSousItem, TElevesSousItemListes>(l, b, &J);
    Remplacer<IServiceRelationEvaluationSousItem, TEvaluationsSousItemListes>(l, b, &J);
    TEvaluationsSousItemListes::Refuser = false;
    // The default exit regime, which every pupil may take.
    uint32_t d = 0;
    E.Service<IServiceRegimeSortie>()->Creer(u"", u"Régime standard", d);
    // The standard regime takes over the pupils of a deleted exit regime and is itself protected.
    // Both tests read its number back from the table, so it has to be set before they run.
    B()->XiRegimeSortie()->SetNumeroRegimeStandard(d);
    E.Refs.Utiliser(B()->XiRegimeSortie(), d);
  }

  TBaseXiSco* B() { return &*E.Base; }
  // A name not given before.
  UString Nouveau(const char16_t* ANom) { return ANom + U(std::to_string(++FNoms)); }
  // A new article of ATable with its field AChamp at AValeur, its other
  // required references completed.
  // Its fields that unique look-ups hold get values not given before; a
  // visit's symptom link, a visit of its own.
  uint32_t Referant(TXiClientServeur_* ATable, UStringView AChamp, uint32_t AValeur) {
    service_declare::TTamponEnregistrement r(ATable->Description());
    ATable->InitialiserArticle(r.Adresse());
    // The reference is written before the loop below. AChamp must therefore not be one of the
    // field names the loop handles, or its value would be overwritten.
    ChampNumeroDe(ATable, r.Adresse(), AChamp) = AValeur;
    // The number is taken once, at the start. The recursive call below moves the counter on, and
    // this article keeps its own value.
    const int i = ++FNoms;
    // The fields are found by name in the type's description, so the function works for tables it
    // does not know. The field's type is compared before most of the casts, because the same name
    // may have another type elsewhere. A symptom link calls the function again for its visit; the
    // visit table is excluded from that branch, so the recursion goes one level deep.
    for (const TInfoChampType& c : ATable->Description().TypeInfo->Champs) {
      // OffsetCpp counts bytes, hence the arithmetic on a char pointer before the cast to the
      // field's own type.
      void* x = static_cast<char*>(r.Adresse()) + c.OffsetCpp;
      if (c.Nom == u"Nom" && c.Type == InfoType<UString>())
        *static_cast<UString*>(x) = u"N" + U(std::to_string(i));
      else if (c.Nom == u"HeureDepart" && c.Type == InfoType<TDateTime>())
        *static_cast<TDateTime*>(x) = TDateTime(46000 + i);
      else if ((c.Nom == u"NumeroElement" || c.Nom == u"Ordre") && c.Type == InfoType<uint32_t>())
        *static_cast<uint32_t*>(x) = static_cast<uint32_t>(i);
      else if (c.Nom == u"NumeroOption" && ATable == B()->XiRelationSpecialiteOption()) {
        // Each link gets an option of its own, with a text not used before, so two links of one
        // speciality never point to the same option.
        TypeOption o;
        B()->XiOption()->ValeursParDefaut(o);
        o.Option1 = u"O" + U(std::to_string(i));
        *static_cast<uint32_t*>(x) = E.Refs.Creer(B()->XiOption(), o);
      } else if (c.Nom == u"NumeroPassageInfirmerie" && ATable != B()->XiPassageInfirmerie())
        *static_cast<uint32_t*>(x) =
            Referant(B()->XiPassageInfirmerie(), u"NumeroTypeIntervention", 0);
    }
    // This comes after the loop, once the fields chosen here are set, and before the creation,
    // which needs the required references to be there.
    E.Refs.Completer(ATable, r.Adresse());
    return ATable->CreerArticle(r.Adresse());
  }
  static uint32_t Champ(TXiClientServeur_* ATable, uint32_t ANumero, UStringView AChamp) {
    // Reads the field through the description, as Ecrire writes it, so the tests can check a
    // reference without knowing the record's type. The name may be a path such as
    // "ScolariteActive.NumeroRegimeSortie".
    service_declare::TTamponEnregistrement r(ATable->Description());
    ATable->LireArticle(ANumero, r.Adresse());
    return ChampNumeroDe(ATable, r.Adresse(), AChamp);
  }

  TEcoleEssai E;
  TAppels J;

 private:
  int FNoms = 0;
};

// --- The deletions' cascades, one case per list.

// AnNombre articles of Table refer to the entry through Champ; Supprimes:
// the cascade deletes them, else they take the value.
struct TReferenceEssai {
  // A function and not a table pointer: the cases are built without a base, and the test applies
  // the function to its own.
  TTable Table;
  const char16_t* Champ;
  int Nombre;
  bool Supprimes = false;
};

// One entry of a reference list with everything that refers to it. The order of References is the
// order in which the articles are created and later checked. The order of Appels is that of the
// cascade itself, and the two need not have the same length.
struct CasCascade {
  const char* Nom;
  TTable Table;
  std::function<uint32_t(Listes&)> Creer;
  std::vector<TReferenceEssai> References;
  // A function, because the entries are not all deleted the same way: the pupils' status goes
  // through the array method.
  std::function<void(Listes&, uint32_t)> Supprimer;
  // The calls the owners receive, in order.
  std::vector<std::string> Appels;
  // The value the referring articles take: 0 when nil.
  std::function<uint32_t(Listes&)> Valeur{};
};

// Short names for two tables that come back in several cases. They are references to functions, so
// &Eleves is the function pointer that TTable asks for.
constexpr auto& Eleves = TableSco<&TBaseXiSco::XiEleve>;
constexpr auto& ElevesGEP = TableSco<&TBaseXiSco::XiEleveGEP>;

std::vector<CasCascade> Cascades() {
  // The pupils of the second table are written one by one, so two of them make two equal entries.
  // A case with one such pupil takes the first entry only.
  const std::vector<std::string> KGEP2 = {"EleveGEP.ModifierSurModele 1",
                                          "EleveGEP.ModifierSurModele 1"};
  return {
      {"provenance",
       &TableSco<&TBaseXiSco::XiProvenance>,
       [](Listes& f) {
         // Each creator runs twice on the same base, first for the deletion that succeeds and then
         // for the one that fails. The first pass deletes the entry, so its label is no longer in
         // the table when the second pass gives it again.
         uint32_t n = 0;
         f.E.Service<IServiceProvenance>()->Creer(u"Collège voisin", n);
         return n;
       },
       {{&Eleves, u"NumeroProvenance", 3}, {&ElevesGEP, u"NumeroProvenance", 2}},
       [](Listes& f, uint32_t n) { f.E.Service<IServiceProvenance>()->Supprimer(n); },
       {"Eleve.ModifierProvenanceTableau 3", KGEP2[0], KGEP2[1]}},
      {"situation",
       &TableSco<&TBaseXiSco::XiSituation>,
       [](Listes& f) {
         // Three owners take part: one link is deleted, then two guardians and one guardian of the
         // other table take the value 0. Both guardian services have an array setter, so the two
         // guardians make a single call.
         uint32_t n = 0;
         f.E.Service<IServiceSituation>()->Creer(u"Chômage", u"CH", n);
         return n;
       },
       {{&TableSco<&TBaseXiSco::XiRelationProfessionSituation>, u"NumeroSituation", 1, true},
        {&TableSco<&TBaseXiSco::XiResponsable>, u"NumeroSituation", 2},
        {&TableSco<&TBaseXiSco::XiResponsableGEP>, u"NumeroSituation", 1}},
       [](Listes& f, uint32_t n) { f.E.Service<IServiceSituation>()->Supprimer(n); },
       {"RelationProfessionSituation.SupprimerTableau 1", "Responsable.ModifierSituationTableau 2",
        "ResponsableGEP.ModifierSituationTableau 1"}},
      {"statut d'élève, années en cours et précédente",
       &TableSco<&TBaseXiSco::XiStatutEleve>,
       [](Listes& f) {
         uint32_t n = 0;
         f.E.Service<IServiceStatutEleve>()->Creer(u"Apprenti", n);
         return n;
       },
       {{&Eleves, u"ScolariteActive.NumeroStatutEleve", 1},
        {&Eleves, u"ScolaritePrecedente.NumeroStatutEleve", 1},
        {&ElevesGEP, u"InfoAnneeEnCours.NumeroStatutEleve", 2}},
       [](Listes& f, uint32_t n) {
         // This case goes through the array method with an array of one. On success the result is
         // null. With OOT_AnnulerSiErreur the failure is raised, so the pass that fails leaves
         // this function before the comparison is made.
         const uint32_t t[] = {n};
         EXPECT_EQ(f.E.Service<IServiceStatutEleve>()->SupprimerTableau(t, OOT_AnnulerSiErreur),
                   nullptr);
       },
       {"Eleve.ModifierStatutEleveScolariteActiveTableau 1",
        "Eleve.ModifierStatutEleveScolaritePrecedenteTableau 1", KGEP2[0], KGEP2[1]}},
      {"raison de non-cotisation",
       &TableSco<&TBaseXiSco::XiRaisonNonCotisationMutuelle>,
       [](Listes& f) {
         uint32_t n = 0;
         f.E.Service<IServiceRaisonNonCotisationMutuelle>()->Creer(u"Boursier", n);
         return n;
       },
       {{&Eleves, u"NumeroRaisonNonCotisationMutuelle", 2}},
       [](Listes& f, uint32_t n) {
         f.E.Service<IServiceRaisonNonCotisationMutuelle>()->Supprimer(n);
       },
       {"Eleve.ModifierRaisonNonCotisationMutuelleTableau 2"}},
      {"régime d'élève, absences de repas prévues gardées",
       &TableSco<&TBaseXiSco::XiRegimeEleve>,
       [](Listes& f) {
         uint32_t n = 0;
         // The regime is created with no meal and without boarding, since only the references to
         // it matter here.
         f.E.Service<IServiceRegimeEleve>()->Creer(u"Demi-pensionnaire", TypeRepasEleve{}, false,
                                                   n);
         return n;
       },
       {{&Eleves, u"ScolariteActive.NumeroRegimeEleve", 2},
        {&ElevesGEP, u"InfoAnneeEnCours.NumeroRegimeEleve", 1}},
       [](Listes& f, uint32_t n) { f.E.Service<IServiceRegimeEleve>()->Supprimer(n); },
       {"Eleve.ModifierRegimeTableau 2", KGEP2[0]}},
      {"régime de sortie, vers le régime par défaut",
       &TableSco<&TBaseXiSco::XiRegimeSortie>,
       [](Listes& f) {
         // This list does not clear the references. The last function of the case gives the
         // standard regime as the value that the pupils of both tables take.
         uint32_t n = 0;
         f.E.Service<IServiceRegimeSortie>()->Creer(u"LIB", u"Sortie libre", n);
         return n;
       },
       {{&Eleves, u"ScolariteActive.NumeroRegimeSortie", 2},
        {&ElevesGEP, u"InfoAnneeEnCours.NumeroRegimeSortie", 2}},
       [](Listes& f, uint32_t n) { f.E.Service<IServiceRegimeSortie>()->Supprimer(n); },
       {"Eleve.ModifierRegimeSortieTableau 2", KGEP2[0], KGEP2[1]},
       [](Listes& f) { return f.B()->XiRegimeSortie()->NumeroRegimeStandard(); }},
      {"symptôme, les passages restent",
       &TableSco<&TBaseXiSco::XiSymptomeMedical>,
       [](Listes& f) {
         // The links go one by one, hence two calls with a count of 1. No call to the visits'
         // service is expected, since the visits have nothing to change.
         uint32_t n = 0;
         f.E.Service<IServiceSymptomeMedical>()->Creer(u"Vertige", n);
         return n;
       },
       {{&TableSco<&TBaseXiSco::XiRelationSymptomeMedicalPassageInfirmerie>,
         u"NumeroSymptomeMedical", 2, true}},
       [](Listes& f, uint32_t n) { f.E.Service<IServiceSymptomeMedical>()->Supprimer(n); },
       {"RelationSymptomeMedicalPassageInfirmerie.Supprimer 1",
        "RelationSymptomeMedicalPassageInfirmerie.Supprimer 1"}},
      {"type d'intervention",
       &TableSco<&TBaseXiSco::XiTypeInterventionInfirmerie>,
       [](Listes& f) {
         uint32_t n = 0;
         f.E.Service<IServiceTypeInterventionInfirmerie>()->Creer(u"Écoute", n);
         return n;
       },
       {{&TableSco<&TBaseXiSco::XiPassageInfirmerie>, u"NumeroTypeIntervention", 2}},
       [](Listes& f, uint32_t n) {
         // The visits keep their record and get type 0, with one call for each visit because the
         // owner has no array setter for this field in use here.
         f.E.Service<IServiceTypeInterventionInfirmerie>()->Supprimer(n);
       },
       {"PassageInfirmerie.ModifierTypeIntervention 1",
        "PassageInfirmerie.ModifierTypeIntervention 1"}},
      {"sous-famille",
       &TableSco<&TBaseXiSco::XiSousFamille>,
       [](Listes& f) {
         TypeFamille m;
         f.B()->XiFamille()->ValeursParDefaut(m);
         // The family is not deleted with its sub-family and remains for the second pass, so its
         // name has to be a new one each time.
         m.Nom = f.Nouveau(u"Options");
         const uint32_t LFamille = f.E.Refs.Creer(f.B()->XiFamille(), m);
         uint32_t n = 0;
         f.E.Service<IServiceSousFamille>()->Creer(u"Latin", LFamille, n);
         return n;
       },
       {{&TableSco<&TBaseXiSco::XiRelationFamille>, u"NumeroSousFamille", 2, true}},
       [](Listes& f, uint32_t n) { f.E.Service<IServiceSousFamille>()->Supprimer(n); },
       {"RelationFamille.SupprimerTableau 2"}},
      {"statut de professeur, vers le statut définitif",
       &TableSco<&TBaseXiSco::XiStatut>,
       [](Listes& f) {
         uint32_t d = 0, n = 0;
         // The predefined permanent status is created only when there is none. The second pass
         // finds the one left by the first and must not add another.
         if (f.B()->XiStatut()->GetNumeroStatutDefinitif() == 0)
           f.E.Service<IServiceStatut>()->Creer(u"Titulaire", STP_Definitif, OCST_Pre_Definitif, d);
         f.E.Service<IServiceStatut>()->Creer(u"Vacataire", STP_Provisoire, OCST_Utilisateur, n);
         return n;
       },
       {{&TableSco<&TBaseXiSco::XiProfesseur>, u"NumeroStatut", 2}},
       [](Listes& f, uint32_t n) { f.E.Service<IServiceStatut>()->Supprimer(n); },
       {"Professeur.ModifierStatutTableau 2"},
       [](Listes& f) { return f.B()->XiStatut()->GetNumeroStatutDefinitif(); }},
      {"spécialité: deux options, un établissement, trois choix",
       &TableSco<&TBaseXiSco::XiSpecialite>,
       [](Listes& f) {
         // The speciality needs an orientation, created first under a new name. Its cascade makes
         // 2 + 1 + 3 = 6 calls, all of one record: the option links, then the establishment link,
         // then the three wishes, which are kept with speciality 0.
         TypeOrientation o;
         f.B()->XiOrientation()->ValeursParDefaut(o);
         o.Libelle = f.Nouveau(u"Orientation");
         const uint32_t LOrientation = f.E.Refs.Creer(f.B()->XiOrientation(), o);
         uint32_t n = 0;
         f.E.Service<IServiceSpecialite>()->Creer(u"Mécanique", LOrientation, n);
         return n;
       },
       {{&TableSco<&TBaseXiSco::XiRelationSpecialiteOption>, u"NumeroSpecialite", 2, true},
        {&TableSco<&TBaseXiSco::XiRelationSpecialiteEtablissement>, u"NumeroSpecialite", 1, true},
        {&TableSco<&TBaseXiSco::XiOrientationEleve>, u"NumeroSpecialite", 3}},
       [](Listes& f, uint32_t n) { f.E.Service<IServiceSpecialite>()->Supprimer(n); },
       {"RelationSpecialiteOption.Supprimer 1", "RelationSpecialiteOption.Supprimer 1",
        "RelationSpecialiteEtablissement.Supprimer 1", "OrientationEleve.Modifier 1",
        "OrientationEleve.Modifier 1", "OrientationEleve.Modifier 1"}},
  };
}

// An article made for the test, with what is needed to find it and read its reference again after
// the deletion.
struct TReferant {
  TXiClientServeur_* Table;
  const char16_t* Champ;
  uint32_t Numero;
};

// Each case's entry and its referring articles; then the deletion, whole or
// with a failure at its last call.
TEST_F(Listes, UneSuppressionLibereSesReferencesDansUnNiveau) {
  // The eleven cases run one after another on the same school. Entries and articles left by a
  // failed pass stay in the base, so the checks look at the numbers just created and not at the
  // size of the tables.
  for (const CasCascade& c : Cascades()) {
    for (bool LEchec : {false, true}) {
      SCOPED_TRACE(std::string(c.Nom) + (LEchec ? ", échec au dernier appel" : ""));
      TXiClientServeur_* t = c.Table(B());
      const uint32_t n = c.Creer(*this);
      // A fatal check, because number 0 would make the articles below refer to nothing and the
      // deletion meaningless.
      ASSERT_NE(n, 0u);
      std::vector<TReferant> LReferants;
      for (const TReferenceEssai& r : c.References)
        for (int i = 0; i < r.Nombre; ++i) {
          SCOPED_TRACE(VersUtf8(r.Champ));
          uint32_t x = 0;
          // The creation goes through Refus so that a refused article shows the text of its
          // refusal instead of ending the test with a bare exception.
          ASSERT_EQ(Refus([&] { x = Referant(r.Table(B()), r.Champ, n); }), "(rien)");
          LReferants.push_back({r.Table(B()), r.Champ, x});
        }
      // Read before the deletion, once the creator has run: for teachers, the creator may be what
      // puts the permanent status in place.
      const uint32_t LValeur = c.Valeur ? c.Valeur(*this) : 0;
      // The calls noted so far are dropped, and both ways of failing are switched off. The doubles
      // point to J itself, so it is assigned and not replaced.
      J = {};
      // The last call is the hardest place to fail, since the earlier ones have already written.
      // The provenance expects 3 calls, so Echec is 2: the three pupils and the first of the two
      // other records have changed when the exception comes.
      J.Echec = LEchec ? static_cast<int>(c.Appels.size()) - 1 : -1;
      if (LEchec) {
        EXPECT_NE(Refus([&] { c.Supprimer(*this, n); }), "(rien)");
        EXPECT_TRUE(t->ArticleExiste(n));
        // The articles have to be back as they were, those deleted by the cascade included, under
        // the same numbers and still referring to the entry.
        for (const TReferant& r : LReferants) {
          ASSERT_TRUE(r.Table->ArticleExiste(r.Numero));
          EXPECT_EQ(Champ(r.Table, r.Numero, r.Champ), n);
        }
        // The failing call is in the list as well, since it is noted before it raises, so the full
        // list is expected on this pass too.
        EXPECT_EQ(J.Liste, c.Appels);
        continue;
      }
      c.Supprimer(*this, n);
      EXPECT_EQ(J.Liste, c.Appels);
      EXPECT_FALSE(t->ArticleExiste(n));
      // The index advances in the same nested order that filled LReferants, which is how each
      // article meets the rule of its own reference.
      size_t i = 0;
      for (const TReferenceEssai& r : c.References)
        for (int k = 0; k < r.Nombre; ++k, ++i) {
          const TReferant& x = LReferants[i];
          // Deleted links must be gone. The others must still exist and hold the new value, which
          // is 0 or the list's default entry.
          if (r.Supprimes) {
            EXPECT_FALSE(x.Table->ArticleExiste(x.Numero));
          } else {
            ASSERT_TRUE(x.Table->ArticleExiste(x.Numero));
            EXPECT_EQ(Champ(x.Table, x.Numero, x.Champ), LValeur);
          }
        }
    }
  }
}

// The table's order is the order the owners receive: the articles handed
// over are those of the lookup, in number order.
TEST_F(Listes, LesReferantsSontRemisDansLOrdreDeLaTable) {
  uint32_t p = 0;
  E.Service<IServiceProvenance>()->Creer(u"Lycée", p);
  // The middle pupil has no provenance, so the expected numbers are not simply the whole table.
  const std::vector<uint32_t> L = {Referant(B()->XiEleve(), u"NumeroProvenance", p),
                                   Referant(B()->XiEleve(), u"NumeroProvenance", 0),
                                   Referant(B()->XiEleve(), u"NumeroProvenance", p)};
  EXPECT_EQ(ArticlesDontChampVaut(B()->XiEleve(), u"NumeroProvenance", p),
            (std::vector<uint32_t>{L[0], L[2]}));
  E.Service<IServiceProvenance>()->Supprimer(p);
  // The recorded call gives only the count, so the order itself is checked on the lookup above.
  EXPECT_EQ(J.Liste, std::vector<std::string>{"Eleve.ModifierProvenanceTableau 2"});
}

// An owner whose array setter reports its failure in its result, raising
// nothing, refuses the deletion as one that raises does.
TEST_F(Listes, UnResultatEnEchecRefuseLaSuppression) {
  uint32_t p = 0;
  E.Service<IServiceProvenance>()->Creer(u"Lycée", p);
  const uint32_t e = Referant(B()->XiEleve(), u"NumeroProvenance", p);
  // Set after the pupil is created, so that only the deletion meets it.
  J.ResultatEnEchec = true;
  // The error's text reaches the caller as the text of an exception. By then the double has
  // written 0 in the pupil, so finding the old provenance below shows that the write was undone.
  EXPECT_EQ(Refus([&] { E.Service<IServiceProvenance>()->Supprimer(p); }),
            "refusé dans le résultat");
  EXPECT_TRUE(B()->XiProvenance()->ArticleExiste(p));
  EXPECT_EQ(Champ(B()->XiEleve(), e, u"NumeroProvenance"), p);
}

// --- Protected and predefined entries.

TEST_F(Listes, LesArticlesProtegesSontRefusesEtRienNEstEcrit) {
  const uint32_t D = B()->XiRegimeSortie()->NumeroRegimeStandard();
  // This pupil is a witness: a cascade started before the protection was checked would change its
  // regime or leave a call in the list.
  const uint32_t LEleve = Referant(B()->XiEleve(), u"ScolariteActive.NumeroRegimeSortie", D);
  TypeSymptomeMedical s;
  B()->XiSymptomeMedical()->ValeursParDefaut(s);
  // A predefined origin is given through the model. The short Creer, used further down, makes
  // entries of the user's origin.
  s.OrigineCreation = OCSM_Pre_Fievre;
  s.Libelle = u"Fièvre";
  uint32_t LFievre = 0;
  E.Service<IServiceSymptomeMedical>()->CreerSurModele(s, LFievre);
  TypeTypeInterventionInfirmerie k;
  B()->XiTypeInterventionInfirmerie()->ValeursParDefaut(k);
  k.OrigineCreation = OCTIII_Pre_Brev;
  k.Libelle = u"Brève";
  uint32_t LBreve = 0;
  E.Service<IServiceTypeInterventionInfirmerie>()->CreerSurModele(k, LBreve);
  uint32_t LDefinitif = 0, LProvisoire = 0;
  E.Service<IServiceStatut>()->Creer(u"Titulaire", STP_Definitif, OCST_Pre_Definitif, LDefinitif);
  E.Service<IServiceStatut>()->Creer(u"Stagiaire", STP_Provisoire, OCST_Pre_Provisoire,
                                     LProvisoire);
  // Ten operations kept as functions, so that one loop can require the same sentence of each. They
  // capture by reference and run only in that loop, while the entries they name still exist.
  const std::function<void()> KRefuses[] = {
      [&] { E.Service<IServiceRegimeSortie>()->ModifierCode(D, u"X"); },
      [&] { E.Service<IServiceRegimeSortie>()->ModifierDescription(D, u"X"); },
      [&] { E.Service<IServiceRegimeSortie>()->Supprimer(D); },
      [&] { E.Service<IServiceSymptomeMedical>()->ModifierLibelle(LFievre, u"X"); },
      [&] { E.Service<IServiceSymptomeMedical>()->Supprimer(LFievre); },
      [&] { E.Service<IServiceTypeInterventionInfirmerie>()->ModifierLibelle(LBreve, u"X"); },
      [&] { E.Service<IServiceTypeInterventionInfirmerie>()->Supprimer(LBreve); },
      [&] { E.Service<IServiceStatut>()->ModifierLibelle(LDefinitif, u"X"); },
      [&] { E.Service<IServiceStatut>()->ModifierStatut(LProvisoire, STP_Aucun); },
      [&] { E.Service<IServiceStatut>()->Supprimer(LProvisoire); },
  };
  for (size_t i = 0; i < std::size(KRefuses); ++i) {
    // The index tells which of the operations failed, counting from 0 in the order above.
    SCOPED_TRACE(i);
    EXPECT_EQ(Refus(KRefuses[i]), KParDefaut);
  }
  EXPECT_EQ(B()->XiRegimeSortie()->Article(D).Description, u"Régime standard");
  EXPECT_EQ(B()->XiSymptomeMedical()->Article(LFievre).Libelle, u"Fièvre");
  EXPECT_EQ(B()->XiTypeInterventionInfirmerie()->Article(LBreve).Libelle, u"Brève");
  EXPECT_EQ(B()->XiStatut()->Article(LDefinitif).Libelle, u"Titulaire");
  EXPECT_EQ(Champ(B()->XiEleve(), LEleve, u"ScolariteActive.NumeroRegimeSortie"), D);
  // No owner was called, so each refusal came before the cascade began.
  EXPECT_TRUE(J.Liste.empty());

  // The same operations on entries made by Creer.
  uint32_t s2 = 0, k2 = 0;
  E.Service<IServiceSymptomeMedical>()->Creer(u"Nausée", s2);
  E.Service<IServiceTypeInterventionInfirmerie>()->Creer(u"Soin", k2);
  EXPECT_EQ(B()->XiTypeInterventionInfirmerie()->Article(k2).OrigineCreation, OCTIII_Utilisateur);
  E.Service<IServiceSymptomeMedical>()->ModifierLibelle(s2, u"Nausées");
  E.Service<IServiceTypeInterventionInfirmerie>()->ModifierLibelle(k2, u"Soins");
  // The same service deletes an entry of the user's origin without complaint, which ties the
  // refusals above to the origin and not to the operation.
  E.Service<IServiceSymptomeMedical>()->Supprimer(s2);
  E.Service<IServiceTypeInterventionInfirmerie>()->Supprimer(k2);
  EXPECT_FALSE(B()->XiSymptomeMedical()->ArticleExiste(s2));
  EXPECT_FALSE(B()->XiTypeInterventionInfirmerie()->ArticleExiste(k2));

  // The mixed array lists the predefined entry, deletes the other.
  uint32_t s3 = 0;
  E.Service<IServiceSymptomeMedical>()->Creer(u"Toux", s3);
  // The protected entry comes first, so the second one is reached only if the operation really
  // goes on after an error.
  const uint32_t t[] = {LFievre, s3};
  // With OOT_ContinuerSiErreur the failures come back in the result instead of being raised. The
  // result is asked for the interface that lists the failed numbers and counts the successes.
  const auto r = As<IResultatOperationTableau>(
      E.Service<IServiceSymptomeMedical>()->SupprimerTableau(t, OOT_ContinuerSiErreur));
  ASSERT_TRUE(r);
  std::vector<uint32_t> LEchecs;
  r->GetNumerosEnErreur(LEchecs);
  EXPECT_EQ(LEchecs, std::vector<uint32_t>{LFievre});
  EXPECT_EQ(r->GetNbSucces(), 1);
  EXPECT_FALSE(B()->XiSymptomeMedical()->ArticleExiste(s3));
}

// Without a predefined permanent status, the teachers' service refuses
// status 0: the deletion fails with its error and nothing changes.
TEST_F(Listes, SansStatutDefinitifLaSuppressionEchoueSansRienChanger) {
  uint32_t n = 0;
  E.Service<IServiceStatut>()->Creer(u"Vacataire", STP_Provisoire, OCST_Utilisateur, n);
  // This states the premise: the fixture creates no status, so there is no permanent one to move
  // the teacher to, and the value handed over is 0.
  ASSERT_EQ(B()->XiStatut()->GetNumeroStatutDefinitif(), 0u);
  const uint32_t p = Referant(B()->XiProfesseur(), u"NumeroStatut", n);
  EXPECT_EQ(Refus([&] { E.Service<IServiceStatut>()->Supprimer(n); }), "Article inexistant");
  EXPECT_TRUE(B()->XiStatut()->ArticleExiste(n));
  // The teacher still has the old status, because the double checks the new one before it writes.
  EXPECT_EQ(B()->XiProfesseur()->Article(p).NumeroStatut, n);
}

TEST_F(Listes, LaCreationDUnRegimeGardeLesValeursParDefautDeLaTable) {
  TypeRegimeEleve d;
  // The table's own defaults are read for comparison, so the test does not repeat their values.
  B()->XiRegimeEleve()->ValeursParDefaut(d);
  TypeRepasEleve LRepas;
  LRepas.Inclure(RepasMidi);
  uint32_t n = 0;
  E.Service<IServiceRegimeEleve>()->Creer(u"Interne", LRepas, true, n);
  const TypeRegimeEleve& r = B()->XiRegimeEleve()->Article(n);
  EXPECT_EQ(r.LibelleLong, u"Interne");
  EXPECT_TRUE(r.GenreRegime.Contient(RepasMidi));
  EXPECT_TRUE(r.Internat);
  // The short label and the code are not parameters of Creer, so they have to come from the
  // defaults.
  EXPECT_EQ(r.LibelleCourt, d.LibelleCourt);
  EXPECT_EQ(r.CodeSconet, d.CodeSconet);
  // Each setter replaces its own field: an empty set takes the midday meal away, and the boarding
  // flag is cleared by a call of its own.
  E.Service<IServiceRegimeEleve>()->ModifierGenre(n, TypeRepasEleve{});
  E.Service<IServiceRegimeEleve>()->ModifierInternat(n, false);
  EXPECT_FALSE(B()->XiRegimeEleve()->Article(n).GenreRegime.Contient(RepasMidi));
  EXPECT_FALSE(B()->XiRegimeEleve()->Article(n).Internat);
}

// --- Arrays.

// The sub-families' array goes on without its enclosing level: the first
// stays deleted when the second fails, and no success is counted.
TEST_F(Listes, LeTableauDesSousFamillesGardeLesPrecedents) {
  TypeFamille m;
  B()->XiFamille()->ValeursParDefaut(m);
  m.Nom = u"F";
  const uint32_t f = E.Refs.Creer(B()->XiFamille(), m);
  uint32_t a = 0, b = 0;
  E.Service<IServiceSousFamille>()->Creer(u"A", f, a);
  E.Service<IServiceSousFamille>()->Creer(u"B", f, b);
  // Only the second sub-family has a link. The first is deleted without calling an owner, so the
  // call of rank 0 belongs to the second, and that is the one made to fail.
  Referant(B()->XiRelationFamille(), u"NumeroSousFamille", b);
  J.Echec = 0;
  const uint32_t t[] = {a, b};
  try {
    E.Service<IServiceSousFamille>()->SupprimerTableau(t, OOT_AnnulerSiErreur);
    // Reached only when nothing was raised. Without this line the test would pass over an accepted
    // deletion.
    ADD_FAILURE() << "accepted";
  } catch (const EResultat& e) {
    const auto r = As<IResultatOperationTableau>(e.GetResultat());
    ASSERT_TRUE(r);
    std::vector<uint32_t> LEchecs;
    r->GetNumerosEnErreur(LEchecs);
    EXPECT_EQ(LEchecs, std::vector<uint32_t>{b});
    // The count of successes is 0 although the first sub-family is gone, so a caller cannot learn
    // from the count what was deleted.
    EXPECT_EQ(r->GetNbSucces(), 0);
  }
  EXPECT_FALSE(B()->XiSousFamille()->ArticleExiste(a));
  EXPECT_TRUE(B()->XiSousFamille()->ArticleExiste(b));
}

// A remote caller: deletions need an administrator, creations a modifying
// user; the array's failed entry comes back as its Ident.
TEST_F(Listes, DroitsEtIdentsDUnAppelantDistant) {
  uint32_t a = 0, b = 0;
  E.Service<IServiceProvenance>()->Creer(u"A", a);
  E.Service<IServiceProvenance>()->Creer(u"B", b);
  // Only B has a pupil, so only its deletion calls an owner and can be made to fail further down.
  Referant(B()->XiEleve(), u"NumeroProvenance", b);
  const uint32_t LIdentA = B()->XiProvenance()->GetIdent(a);
  const uint32_t LIdentB = B()->XiProvenance()->GetIdent(b);
  {
    essai_structure::TAppelantDistant<IServiceProvenance> c(E, DeclarationServiceProvenance(),
                                                            TConnexion::Modification);
    EXPECT_NE(Refus([&] { c->Supprimer(LIdentA); }).find("refusé"), std::string::npos);
    const uint32_t t[] = {LIdentA};
    // A missing right refuses the array as a whole and raises, even with the option that goes on
    // after errors.
    EXPECT_NE(Refus([&] { c->SupprimerTableau(t, OOT_ContinuerSiErreur); }).find("refusé"),
              std::string::npos);
    uint32_t n = 0;
    c->Creer(u"C", n);
    EXPECT_NE(n, 0u);
    // The remote caller passes the Ident, and the check that follows reads the article by its
    // number: the conversion lies between the two.
    c->ModifierLibelleCourt(LIdentA, u"a");
    EXPECT_EQ(B()->XiProvenance()->Article(a).LibelleCourt, u"a");
  }
  EXPECT_TRUE(B()->XiProvenance()->ArticleExiste(a));
  essai_structure::TAppelantDistant<IServiceProvenance> c(E, DeclarationServiceProvenance(),
                                                          TConnexion::Administrateur);
  // B comes first in the array and its pupil brings the call of rank 0, which fails. A calls no
  // owner and is deleted after the error.
  J.Echec = 0;
  const uint32_t t[] = {LIdentB, LIdentA};
  const auto r = As<IResultatOperationTableau>(c->SupprimerTableau(t, OOT_ContinuerSiErreur));
  ASSERT_TRUE(r);
  std::vector<uint32_t> LEchecs;
  r->GetNumerosEnErreur(LEchecs);
  // The local call in the earlier test listed numbers. Here the failed number has been turned back
  // into the Ident that the remote caller knows.
  EXPECT_EQ(LEchecs, std::vector<uint32_t>{LIdentB});
  EXPECT_FALSE(B()->XiProvenance()->ArticleExiste(a));
  EXPECT_TRUE(B()->XiProvenance()->ArticleExiste(b));
}

// --- Sub-items.

class SousItems : public Listes {
 protected:
  // The base fixture is built first, so the doubles are already in place when the member S asks
  // for the service, before this body runs.
  SousItems() {
    TypeCompetence c;
    B()->XiCompetence()->ValeursParDefaut(c);
    c.IdCompetence = c.Libelle = u"C0";
    Competence = E.Refs.Creer(B()->XiCompetence(), c);
  }
  uint32_t Creer(int32_t AOrdre, uint32_t ACompetence = 0) {
    TypeSousItem s;
    B()->XiSousItem()->ValeursParDefaut(s);
    // 0 stands for the fixture's own competence. The order is written as given, negative or with
    // gaps, which is what the renumbering tests need.
    s.NumeroCompetence = ACompetence ? ACompetence : Competence;
    s.Ordre = AOrdre;
    s.Libelle = u"S" + U(std::to_string(AOrdre));
    // Two sub-items may share a label, since it is made from the order, but the counter keeps
    // their identifiers apart.
    s.IdSousItem = u"ID" + U(std::to_string(++FCompteur));
    uint32_t n = 0;
    S->CreerSurModele(s, n);
    return n;
  }
  std::vector<int32_t> Ordres(const std::vector<uint32_t>& ASousItems) {
    // The orders come in the order of the numbers passed, with -1 for a sub-item that no longer
    // exists. No test may therefore give a living sub-item the order -1.
    std::vector<int32_t> r;
    for (uint32_t n : ASousItems)
      r.push_back(B()->XiSousItem()->ArticleExiste(n) ? B()->XiSousItem()->Article(n).Ordre : -1);
    return r;
  }
  uint32_t Competence = 0;
  IPtr<IServiceSousItem> S = E.Service<IServiceSousItem>();

 private:
  int FCompteur = 0;
};

TEST_F(SousItems, EchangerPuisSupprimerGardeDesOrdresDenses) {
  const std::vector<uint32_t> L = {Creer(1), Creer(2), Creer(3)};
  S->EchangerOrdre(L[0], L[2]);
  EXPECT_EQ(Ordres(L), (std::vector<int32_t>{3, 2, 1}));
  // Exchanging a sub-item with itself is accepted and changes nothing.
  S->EchangerOrdre(L[1], L[1]);
  EXPECT_EQ(Ordres(L), (std::vector<int32_t>{3, 2, 1}));
  // The one removed had order 2. The first sub-item goes down from 3 to 2 to close the gap, and
  // the third keeps 1.
  S->Supprimer(L[1]);
  EXPECT_EQ(Ordres(L), (std::vector<int32_t>{2, -1, 1}));
}

TEST_F(SousItems, LaSuppressionRenumeroteDepuisUn) {
  struct Cas {
    std::vector<int32_t> Avant;
    size_t Supprime;
    std::vector<int32_t> Apres;
  };
  // The orders left are replaced by 1, 2 and so on, in the same sequence. In the first row 9 goes,
  // 5 becomes 1 and 12 becomes 2. In the second 0 becomes 1 and 1 becomes 2: written from the
  // lowest, 0 would first take the 1 still held by its neighbour. The third starts below zero and
  // ends at 1 and 2 all the same.
  const Cas LCas[] = {
      {{5, 9, 12}, 1, {1, -1, 2}},
      {{0, 1, 2}, 2, {1, 2, -1}},  // orders that go up, from the highest
      {{-4, 3, 7}, 0, {-1, 1, 2}},
  };
  // Another competence's sub-item keeps its order.
  const uint32_t LAutre = Creer(1);
  int32_t LRang = 0;
  for (const Cas& c : LCas) {
    SCOPED_TRACE(c.Supprime);
    TypeCompetence k;
    B()->XiCompetence()->ValeursParDefaut(k);
    k.IdCompetence = k.Libelle = u"C" + U(std::to_string(++LRang));
    k.Ordre = LRang;
    // A competence for each row, with a code, label and order of its own, so the sub-items left by
    // earlier rows take no part in the renumbering.
    const uint32_t LCompetence = E.Refs.Creer(B()->XiCompetence(), k);
    std::vector<uint32_t> L;
    for (int32_t o : c.Avant) L.push_back(Creer(o, LCompetence));
    S->Supprimer(L[c.Supprime]);
    EXPECT_EQ(Ordres(L), c.Apres);
    // The renumbering stays within one competence, however many rows have run.
    EXPECT_EQ(B()->XiSousItem()->Article(LAutre).Ordre, 1);
  }
}

TEST_F(SousItems, SuppressionAvecSesRelationsOuRienSiLesEvaluationsRefusent) {
  const std::vector<uint32_t> L = {Creer(1), Creer(2)};
  // One link of each kind points to the sub-item, so both owners have something to delete.
  const uint32_t LResultat = Referant(B()->XiRelationEleveSousItem(), u"NumeroSousItem", L[0]);
  const uint32_t LEvaluation =
      Referant(B()->XiRelationEvaluationSousItem(), u"NumeroSousItem", L[0]);
  TEvaluationsSousItemListes::Refuser = true;
  // The refusal is only returned in a result, and it must stop the deletion all the same, with its
  // own text.
  EXPECT_EQ(Refus([&] { S->Supprimer(L[0]); }), "évaluation verrouillée");
  EXPECT_TRUE(B()->XiSousItem()->ArticleExiste(L[0]));
  // The pupils' owner is called before the evaluations' one, so this link had already been deleted
  // when the refusal came, and it has to be back.
  EXPECT_TRUE(B()->XiRelationEleveSousItem()->ArticleExiste(LResultat));
  EXPECT_TRUE(B()->XiRelationEvaluationSousItem()->ArticleExiste(LEvaluation));
  EXPECT_EQ(Ordres(L), (std::vector<int32_t>{1, 2}));

  TEvaluationsSousItemListes::Refuser = false;
  // The calls of the refused attempt are dropped, so the list below holds the second attempt only.
  J = {};
  S->Supprimer(L[0]);
  // The results of pupils go first, with the unlocking flag, and then the links to the
  // evaluations.
  EXPECT_EQ(J.Liste, (std::vector<std::string>{
                         "RelationEleveSousItem.SupprimerTableau(deverrouiller) 1",
                         "RelationEvaluationSousItem.SupprimerRelationsEtNettoyerEvaluations 1"}));
  EXPECT_FALSE(B()->XiRelationEleveSousItem()->ArticleExiste(LResultat));
  EXPECT_EQ(Ordres(L), (std::vector<int32_t>{-1, 1}));
}

TEST_F(SousItems, ModifierGardeLIdentEtUnNumeroInconnuEstRefuse) {
  const uint32_t n = Creer(1);
  const uint32_t LIdent = B()->XiSousItem()->GetIdent(n);
  TypeSousItem s = B()->XiSousItem()->Article(n);
  // A different Ident is slipped into the record. The stored one must stay, since it is what
  // remote callers use to name the sub-item.
  s.Ident = LIdent + 1000;
  s.Libelle = u"Nouveau";
  S->Modifier(n, s);
  EXPECT_EQ(B()->XiSousItem()->GetIdent(n), LIdent);
  EXPECT_EQ(B()->XiSousItem()->Article(n).Libelle, u"Nouveau");
  // The second number exists nowhere. The exchange has to be refused before either order is
  // written, as the last check on the order shows.
  EXPECT_EQ(Refus([&] { S->EchangerOrdre(n, n + 999); }), "Article inexistant");
  EXPECT_EQ(Refus([&] { S->ModifierCode(n + 999, u"C"); }), "Article inexistant");
  EXPECT_EQ(B()->XiSousItem()->Article(n).Ordre, 1);
}

// Both numbers of EchangerOrdre travel as Idents; a modifying user swaps,
// only an administrator deletes.
TEST_F(SousItems, UnAppelantDistantEchangeParIdents) {
  // Idents apart from the numbers: ones given and taken back first.
  for (int32_t o : {7, 8, 9}) B()->XiSousItem()->Supprimer(Creer(o));
  const std::vector<uint32_t> L = {Creer(1), Creer(2)};
  // If the Ident were equal to the number, the exchange would succeed even without a conversion
  // and prove nothing, so the test stops here in that case.
  ASSERT_NE(B()->XiSousItem()->GetIdent(L[1]), L[1]);
  essai_structure::TAppelantDistant<IServiceSousItem> c(E, DeclarationServiceSousItem(),
                                                        TConnexion::Modification);
  // Both arguments have to be converted. If the second were taken as a plain number, another
  // sub-item or none at all would be exchanged.
  c->EchangerOrdre(B()->XiSousItem()->GetIdent(L[0]), B()->XiSousItem()->GetIdent(L[1]));
  EXPECT_EQ(Ordres(L), (std::vector<int32_t>{2, 1}));
  EXPECT_NE(Refus([&] { c->Supprimer(B()->XiSousItem()->GetIdent(L[0])); }).find("refusé"),
            std::string::npos);
  EXPECT_TRUE(B()->XiSousItem()->ArticleExiste(L[0]));
}

// --- The interfaces as their tables give them: slot order, names, modes,
// rights.

std::string Signature(const TInfoMethodeType& m) {
  // The text of one method, with its right always written out in full at the end. A method with an
  // unexpected right therefore shows it directly in the comparison.
  std::string s = VersUtf8(m.Nom) + "(";
  for (size_t i = 0; i < m.Parametres.size(); ++i) {
    const TInfoParametreMethode& p = m.Parametres[i];
    if (i) s += ", ";
    // The out flag is tested first, so a parameter that carries both flags reads "out" and never
    // has two mode words.
    if (p.Drapeaux & pfOut)
      s += "out ";
    else if (p.Drapeaux & pfVar)
      s += "var ";
    s += VersUtf8(p.Nom);
  }
  return s + ") " + VersUtf8(m.Droit);
}

TEST(InterfacesListesReference, SelonLeursTables) {
  // Shorthands for the two rights, so that the rows stay readable: a Supprimer followed by A needs
  // the administrators' right.
  const std::string M = "Base.Modifier", A = "AdministrateurOuSuperviseur";
  struct Cas {
    // The declaration is reached through its function, called in the loop below. Its name labels
    // the row and its interface leads to the descriptor, so a row needs neither a name nor a GUID.
    const TDeclarationService& (*Declaration)();
    std::vector<std::string> Methodes;
  };
  // In each row the creations and changes ask for M, and the deletions, single or by array, ask
  // for A. The lists follow the slots, so a new method goes where its slot is and not simply at
  // the end.
  const Cas LCas[] = {
      {&DeclarationServiceProvenance,
       {"CreerSurModele(var AProvenance, out ANumeroCree) " + M,
        "Creer(ALibelleLong, out ANumeroCree) " + M,
        "ModifierLibelleLong(ANumeroProvenance, ALibelleLong) " + M,
        "ModifierLibelleCourt(ANumeroProvenance, ALibelleCourt) " + M,
        "ModifierCodeSconet(ANumeroProvenance, ACodeSconet) " + M,
        "Supprimer(ANumeroProvenance) " + A,
        "SupprimerTableau(ATableauProvenances, AOption) " + A}},
      {&DeclarationServiceSituation,
       {"CreerSurModele(var ASituation, out ANumeroCree) " + M,
        "Creer(ALibelleLong, ALibelleCourt, out ANumeroCree) " + M,
        "ModifierLibelleLong(ANumeroSituation, ALibelleLong) " + M,
        "ModifierLibelleCourt(ANumeroSituation, ALibelleCourt) " + M,
        "ModifierCodeSconet(ANumeroSituation, ACodeSconet) " + M,
        "Supprimer(ANumeroSituation) " + A}},
      {&DeclarationServiceStatutEleve,
       {"CreerSurModele(var AStatutEleve, out ANumeroCree) " + M,
        "Creer(ALibelleLong, out ANumeroCree) " + M,
        "ModifierLibelleLong(ANumeroStatutEleve, ALibelleLong) " + M,
        "ModifierLibelleCourt(ANumeroStatutEleve, ALibelleCourt) " + M,
        "ModifierCodeSconet(ANumeroStatutEleve, ACodeSconet) " + M,
        "Supprimer(ANumeroStatutEleve) " + A,
        "SupprimerTableau(ATableauStatutsEleve, AOption) " + A}},
      {&DeclarationServiceRaisonNonCotisationMutuelle,
       {"Creer(ALibelle, out ANumeroCree) " + M,
        "ModifierLibelle(ANumeroRaisonNonCotisationMutuelle, ALibelle) " + M,
        "Supprimer(ANumeroRaisonNonCotisationMutuelle) " + A,
        "SupprimerTableau(ATableauRaisonsNonCotisationMutuelle, AOption) " + A}},
      {&DeclarationServiceRegimeEleve,
       {"CreerSurModele(var ARegimeEleve, out ANumeroCree) " + M,
        "Creer(ALibelleLong, AGenreRegime, AInternat, out ANumeroCree) " + M,
        "ModifierLibelleLong(ANumeroRegimeEleve, ALibelleLong) " + M,
        "ModifierLibelleCourt(ANumeroRegimeEleve, ALibelleCourt) " + M,
        "ModifierGenre(ANumeroRegimeEleve, AGenre) " + M,
        "ModifierCodeSconet(ANumeroRegimeEleve, ACodeSconet) " + M,
        "ModifierInternat(ANumeroRegimeEleve, AInternat) " + M,
        "Supprimer(ANumeroRegimeEleve) " + A,
        "SupprimerTableau(ATableauRegimesEleve, AOption) " + A}},
      {&DeclarationServiceRegimeSortie,
       {"Creer(ACode, ADescription, out ANumeroCree) " + M,
        "ModifierCode(ANumeroRegimeSortie, ACode) " + M,
        "ModifierDescription(ANumeroRegimeSortie, ADescription) " + M,
        "Supprimer(ANumeroRegimeSortie) " + A,
        "SupprimerTableau(ATableauRegimesSortie, AOption) " + A}},
      {&DeclarationServiceSymptomeMedical,
       {"CreerSurModele(var ASymptomeMedical, out ANumeroCree) " + M,
        "Creer(ALibelle, out ANumeroCree) " + M,
        "ModifierLibelle(ANumeroSymptomeMedical, ALibelle) " + M,
        "Supprimer(ANumeroSymptomeMedical) " + A,
        "SupprimerTableau(ATableauSymptomesMedicals, AOption) " + A}},
      {&DeclarationServiceTypeInterventionInfirmerie,
       {"CreerSurModele(var ATypeInterventionInfirmerie, out ANumeroCree) " + M,
        "Creer(ALibelle, out ANumeroCree) " + M,
        "ModifierLibelle(ANumeroTypeInterventionInfirmerie, ALibelle) " + M,
        "Supprimer(ANumeroTypeInterventionInfirmerie) " + A,
        "SupprimerTableau(ATableauTypesInterventionsInfirmerie, AOption) " + A}},
      {&DeclarationServiceSousFamille,
       {"Creer(ANom, ANumeroFamille, out ANumeroCree) " + M,
        "ModifierNom(ANumeroSousFamille, ANom) " + M, "Supprimer(ANumeroSousFamille) " + A,
        "SupprimerTableau(ATableauSousFamilles, AOption) " + A}},
      {&DeclarationServiceSousItem,
       {"CreerSurModele(var ASousItem, out ANumeroCree) " + M,
        "Modifier(ANumeroSousItem, var ASousItem) " + M,
        "ModifierLibelle(ANumeroSousItem, ALibelle) " + M,
        "ModifierCode(ANumeroSousItem, ACode) " + M,
        "EchangerOrdre(ANumeroSousItemA, ANumeroSousItemB) " + M,
        "Supprimer(ANumeroSousItem) " + A}},
      {&DeclarationServiceStatut,
       {"CreerSurModele(var AStatut, out ANumeroCree) " + M,
        "Creer(ALibelle, AStatut, AOrigineCreation, out ANumeroCree) " + M,
        "ModifierLibelle(ANumeroStatut, ALibelle) " + M,
        "ModifierStatut(ANumeroStatut, AStatut) " + M, "Supprimer(ANumeroStatut) " + A}},
      {&DeclarationServiceSpecialite,
       {"CreerSurModele(var ASpecialite, out ANumeroCree) " + M,
        "Creer(ALibelle, ANumeroOrientation, out ANumeroCree) " + M,
        "Modifier(ANumeroSpecialite, var ASpecialite) " + M, "Supprimer(ANumeroSpecialite) " + A,
        "SupprimerTableau(ATableauSpecialite, AOption) " + A}},
  };
  for (const Cas& c : LCas) {
    const TDeclarationService& d = c.Declaration();
    SCOPED_TRACE(VersUtf8(d.Nom));
    const TInterfaceInvocable* i = InterfaceInvocable(d.Interface);
    // Fatal, because the descriptor is used on the next lines. The remaining rows are then not
    // checked.
    ASSERT_NE(i, nullptr);
    std::vector<std::string> LMethodes;
    for (const TInfoMethodeType& m : i->Methodes()) LMethodes.push_back(Signature(m));
    // The whole list is compared, so its length counts as well as the texts, and a mismatch here
    // lets the next rows run.
    EXPECT_EQ(LMethodes, c.Methodes);
  }
}

}  // namespace
}  // namespace essai_listes_reference
}  // namespace tessaron
