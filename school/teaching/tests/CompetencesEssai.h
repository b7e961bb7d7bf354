// The test kit of the competence framework's services: recording doubles of
// the association services of later subsystems (each call noted in the
// school's journal, the tables written as the real services will), and a
// small framework of stages, pillars, elements and items to build on.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "school/interfaces/grading/ServiceSco_RelationClassePilierDeCompetence.h"
#include "school/interfaces/grading/ServiceSco_RelationEleveCompetence.h"
#include "school/interfaces/grading/ServiceSco_RelationEleveElementPilier.h"
#include "school/interfaces/grading/ServiceSco_RelationElevePilierDeCompetence.h"
#include "school/interfaces/grading/ServiceSco_RelationEleveSousItem.h"
#include "school/interfaces/grading/ServiceSco_RelationEvaluationEleve.h"
#include "school/interfaces/grading/ServiceSco_RelationEvaluationSousItem.h"
#include "school/interfaces/grading/ServiceSco_RelationPalierPilierDeCompetence.h"
#include "school/interfaces/grading/ServiceSco_SousItem.h"
#include "school/model/grading/TablesScoCompetences.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/structure/tests/EcoleEssai.h"

namespace tessaron {
namespace essai_competences {

using namespace essai_structure;

// Stands in for the competence association services during tests. Each double receives a call,
// notes it in the journal it shares with the others and writes the same base that the tests read
// back, while overrides with an empty body or a zero number leave no trace. Batch deletions go
// through one helper, so their entries have the form "name count". A test registers the doubles on
// its school, builds records through the framework class, which writes the tables without journal
// entries, then runs the service and checks both journal and tables.
class TDoubleCompetences : public TDouble {
 public:
  TS_CLASSE(TDoubleCompetences, TDouble)
  using TDouble::TDouble;

 protected:
  // The call noted with the count, then the articles deleted from ATable.
  template <class T>
  IPtr<IResultat> Effacer(TXiClientServeur<T>* ATable, const std::string& ANom,
                          std::span<const uint32_t> ANumeros) {
    // One entry whatever the size, holding the count and not the article numbers: an empty list
    // still notes "name 0". Noting comes first, so a journal that raises on this text leaves the
    // table untouched.
    J->Noter(ANom + " " + N(static_cast<uint32_t>(ANumeros.size())));
    // Articles go one by one in the list's order with nothing to roll back here: if one deletion
    // raises, those before it stay deleted.
    for (uint32_t n : ANumeros) ATable->Supprimer(n);
    // Null means no per-element report; a failure can reach the caller only as an exception.
    return nullptr;
  }
};

// Derives from the interface itself and not from a TNonApplicable_ base, so every method it
// requires must have a body here.
class TClassesPiliersEssai : public TDoubleCompetences,
                             public virtual IServiceRelationClassePilierDeCompetence {
 public:
  TS_CLASSE(TClassesPiliersEssai, TDoubleCompetences)
  TS_INTERFACES(IServiceRelationClassePilierDeCompetence)
  using TDoubleCompetences::TDoubleCompetences;
  // Adds no article and notes nothing; the output is still set to 0, so the caller never reads a
  // stale number.
  void Creer(uint32_t, uint32_t, uint32_t, uint32_t& ANumeroCree) override { ANumeroCree = 0; }
  // Passes through the array form, so the journal shows "ClassePilier.SupprimerTableau 1" and a
  // test cannot tell a single deletion from an array of one.
  void Supprimer(uint32_t n) override {
    const uint32_t t[] = {n};
    SupprimerTableau(t, OOT_AnnulerSiErreur);
  }
  // The error policy is ignored: the first exception stops the batch whichever option is given.
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> t,
                                   const TypeOptionOperationTableau&) override {
    return Effacer(B->XiRelationClassePilierDeCompetence(), "ClassePilier.SupprimerTableau", t);
  }
};

// The one double of this group that adds articles, so relations made through it can be read back,
// changed and deleted afterwards.
class TElevesPiliersEssai : public TDoubleCompetences,
                            public TNonApplicable_IServiceRelationElevePilierDeCompetence {
 public:
  TS_CLASSE(TElevesPiliersEssai, TDoubleCompetences)
  TS_INTERFACES(IServiceRelationElevePilierDeCompetence)
  using TDoubleCompetences::TDoubleCompetences;
  // The entry keeps the parameter order pupil, pillar, stage, service: Creer(4, 2, 1, 0) notes
  // "ElevePilier.Creer 4 2 1 0". Nothing looks for an existing relation with the same keys.
  void Creer(uint32_t e, uint32_t p, uint32_t a, uint32_t s, uint32_t& ANumeroCree) override {
    J->Noter("ElevePilier.Creer " + N(e) + " " + N(p) + " " + N(a) + " " + N(s));
    TypeRelationElevePilierDeCompetence r;
    // Defaults are laid down before the four keys; in the other order they could overwrite them.
    B->XiRelationElevePilierDeCompetence()->ValeursParDefaut(r);
    r.NumeroEleve = e;
    r.NumeroPilierDeCompetence = p;
    r.NumeroPalier = a;
    r.NumeroService = s;
    ANumeroCree = B->XiRelationElevePilierDeCompetence()->CreerArticle(r);
  }
  // Reads the whole record, changes the level and writes it back, so the other fields survive. The
  // note precedes the read, so a call on a missing relation is recorded too.
  void ModifierNiveauDAcquisition(uint32_t r, uint32_t n) override {
    J->Noter("ElevePilier.ModifierNiveauDAcquisition " + N(r) + " " + N(n));
    TypeRelationElevePilierDeCompetence a;
    B->XiRelationElevePilierDeCompetence()->LireExistant(r, a);
    a.NumeroNiveauDAcquisition = n;
    B->XiRelationElevePilierDeCompetence()->Modifier(r, a);
  }
  // Unlike the deletions, this leaves one entry per relation and none for the array: {5, 8} at
  // level 3 notes "ElevePilier.ModifierNiveauDAcquisition 5 3", then the same with "8 3". An empty
  // array notes nothing.
  IPtr<IResultat> ModifierNiveauDAcquisitionTableau(std::span<const uint32_t> t, uint32_t n,
                                                    const TypeOptionOperationTableau&) override {
    for (uint32_t r : t) ModifierNiveauDAcquisition(r, n);
    return nullptr;
  }
  // Neither the flag nor the option has any effect or shows in the journal, so a test cannot check
  // what the caller passed for them.
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> t, bool,
                                   const TypeOptionOperationTableau&) override {
    return Effacer(B->XiRelationElevePilierDeCompetence(), "ElevePilier.SupprimerTableau", t);
  }
};

class TElevesItemsEssai : public TDoubleCompetences,
                          public TNonApplicable_IServiceRelationEleveCompetence {
 public:
  TS_CLASSE(TElevesItemsEssai, TDoubleCompetences)
  TS_INTERFACES(IServiceRelationEleveCompetence)
  using TDoubleCompetences::TDoubleCompetences;
  // Moves a pupil's item under another pupil-pillar relation. The number p is stored as given, 0
  // included, without checking that such a relation exists.
  void ModifierNumeroRelElevePilier(uint32_t r, uint32_t p) override {
    J->Noter("EleveItem.ModifierNumeroRelElevePilier " + N(r) + " " + N(p));
    TypeRelationEleveCompetence a;
    B->XiRelationEleveCompetence()->LireExistant(r, a);
    a.NumeroRelationElevePilier = p;
    B->XiRelationEleveCompetence()->Modifier(r, a);
  }
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> t, bool,
                                   const TypeOptionOperationTableau&) override {
    return Effacer(B->XiRelationEleveCompetence(), "EleveItem.SupprimerTableau", t);
  }
};

// Only the array deletion is overridden; the rest of the interface keeps the behaviour of its
// TNonApplicable_ base.
class TElevesElementsEssai : public TDoubleCompetences,
                             public TNonApplicable_IServiceRelationEleveElementPilier {
 public:
  TS_CLASSE(TElevesElementsEssai, TDoubleCompetences)
  TS_INTERFACES(IServiceRelationEleveElementPilier)
  using TDoubleCompetences::TDoubleCompetences;
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> t,
                                   const TypeOptionOperationTableau&) override {
    return Effacer(B->XiRelationEleveElementPilier(), "EleveElement.SupprimerTableau", t);
  }
};

class TElevesSousItemsEssai : public TDoubleCompetences,
                              public TNonApplicable_IServiceRelationEleveSousItem {
 public:
  TS_CLASSE(TElevesSousItemsEssai, TDoubleCompetences)
  TS_INTERFACES(IServiceRelationEleveSousItem)
  using TDoubleCompetences::TDoubleCompetences;
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> t, bool,
                                   const TypeOptionOperationTableau&) override {
    return Effacer(B->XiRelationEleveSousItem(), "EleveSousItem.SupprimerTableau", t);
  }
};

// Deletes the listed relations alone: nothing cascades from here to the entries or to the pupil's
// other relations.
class TElevesEvaluationsEssai : public TDoubleCompetences,
                                public TNonApplicable_IServiceRelationEvaluationEleve {
 public:
  TS_CLASSE(TElevesEvaluationsEssai, TDoubleCompetences)
  TS_INTERFACES(IServiceRelationEvaluationEleve)
  using TDoubleCompetences::TDoubleCompetences;
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> t,
                                   const TypeOptionOperationTableau&) override {
    return Effacer(B->XiRelationEvaluationEleve(), "EleveEvaluation.SupprimerTableau", t);
  }
};

class TEntreesEssai : public TDoubleCompetences,
                      public TNonApplicable_IServiceRelationEvaluationSousItem {
 public:
  TS_CLASSE(TEntreesEssai, TDoubleCompetences)
  TS_INTERFACES(IServiceRelationEvaluationSousItem)
  using TDoubleCompetences::TDoubleCompetences;
  // Works on the same table as SupprimerTableau but under its own journal name, which is how a
  // test sees which path was taken. Only the relations are deleted; no evaluation is touched.
  IPtr<IResultat> SupprimerRelationsEtNettoyerEvaluations(std::span<const uint32_t> t) override {
    return Effacer(B->XiRelationEvaluationSousItem(), "Entree.SupprimerEtNettoyer", t);
  }
  // Changes no table. The evaluation kind is left out of the entry, so only the two numbers can be
  // checked, in the order e, r.
  void PostTraitementSurAcquisParDefaut(const TypeGenreEvaluation&, uint32_t e,
                                        uint32_t r) override {
    J->Noter("Entree.PostTraitementSurAcquisParDefaut " + N(e) + " " + N(r));
  }
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> t,
                                   const TypeOptionOperationTableau&) override {
    return Effacer(B->XiRelationEvaluationSousItem(), "Entree.SupprimerTableau", t);
  }
};

// The modifying methods are empty and silent: a test sees neither a journal entry nor a changed
// record after them. Only the deletion acts.
class TPaliersPiliersEssai : public TDoubleCompetences,
                             public TNonApplicable_IServiceRelationPalierPilierDeCompetence {
 public:
  TS_CLASSE(TPaliersPiliersEssai, TDoubleCompetences)
  TS_INTERFACES(IServiceRelationPalierPilierDeCompetence)
  using TDoubleCompetences::TDoubleCompetences;
  void ModifierAvecSousItems(uint32_t, bool) override {}
  void ModifierAvecValidationDomaine(uint32_t, bool) override {}
  void Creer(uint32_t, uint32_t, bool, bool, bool, const UString&, bool, const UString&,
             const UString&, int32_t, uint32_t& n) override {
    n = 0;
  }
  void Modifier(uint32_t, TypeRelationPalierPilierDeCompetence&) override {}
  // The number in the entry is the count, not the article: deleting article 42 notes
  // "PalierPilier.Supprimer 1".
  void Supprimer(uint32_t n) override {
    const uint32_t t[] = {n};
    // The result can be dropped because Effacer returns null in every case.
    Effacer(B->XiRelationPalierPilierDeCompetence(), "PalierPilier.Supprimer", t);
  }
};

class TSousItemsEssai : public TDoubleCompetences, public TNonApplicable_IServiceSousItem {
 public:
  TS_CLASSE(TSousItemsEssai, TDoubleCompetences)
  TS_INTERFACES(IServiceSousItem)
  using TDoubleCompetences::TDoubleCompetences;
  void Modifier(uint32_t, TypeSousItem&) override {}
  void ModifierLibelle(uint32_t, const UString&) override {}
  // Leaves the model record as it came and reports number 0, with no article added.
  void CreerSurModele(TypeSousItem&, uint32_t& n) override { n = 0; }
  // Follows the same pattern as the stage-pillar deletion: the entry always ends in 1, so the
  // table must be read to know which sub-item went.
  void Supprimer(uint32_t n) override {
    const uint32_t t[] = {n};
    Effacer(B->XiSousItem(), "SousItem.Supprimer", t);
  }
};

// Every double above on the school's list.
inline void InscrireDoublesCompetences(TEcoleEssai& E) {
  // All nine doubles receive the same base and journal, so calls to different services line up in
  // one sequence and their relative order can be checked. They are given pointers into the school.
  SubstituerDouble<IServiceRelationClassePilierDeCompetence, TClassesPiliersEssai>(
      &E.Proxies, &*E.Base, &E.Journal);
  SubstituerDouble<IServiceRelationElevePilierDeCompetence, TElevesPiliersEssai>(
      &E.Proxies, &*E.Base, &E.Journal);
  SubstituerDouble<IServiceRelationEleveCompetence, TElevesItemsEssai>(&E.Proxies, &*E.Base,
                                                                       &E.Journal);
  SubstituerDouble<IServiceRelationEleveElementPilier, TElevesElementsEssai>(&E.Proxies, &*E.Base,
                                                                             &E.Journal);
  SubstituerDouble<IServiceRelationEleveSousItem, TElevesSousItemsEssai>(&E.Proxies, &*E.Base,
                                                                         &E.Journal);
  SubstituerDouble<IServiceRelationEvaluationEleve, TElevesEvaluationsEssai>(&E.Proxies, &*E.Base,
                                                                             &E.Journal);
  SubstituerDouble<IServiceRelationEvaluationSousItem, TEntreesEssai>(&E.Proxies, &*E.Base,
                                                                      &E.Journal);
  SubstituerDouble<IServiceRelationPalierPilierDeCompetence, TPaliersPiliersEssai>(
      &E.Proxies, &*E.Base, &E.Journal);
  // Uses InscrireDouble where the others use SubstituerDouble: a sub-item service already on the
  // list is kept and this double is then not put in.
  InscrireDouble<IServiceSousItem, TSousItemsEssai>(&E.Proxies, &*E.Base, &E.Journal);
}

// Records of the framework made straight in the tables (their required
// references completed).
class TCadreEssai {
 public:
  // Keeps a reference, so the school must outlive this object.
  explicit TCadreEssai(TEcoleEssai& AEcole) : E(AEcole) {}

  // Common path of the record makers: initial values, then the caller's assignments, then creation
  // through the school's reference helper. The callback must run before the creation, since it
  // changes a local record that is not written again.
  template <class T, class F>
  uint32_t Creer(TXiClientServeur<T>* ATable, F AAffecter) {
    T r;
    ATable->InitialiserArticle(&r);
    AAffecter(r);
    return E.Refs.Creer(ATable, r);
  }
  // One counter serves every kind of name: a pillar, a stage and another pillar get PIL1, PAL2 and
  // PIL3. The order is stored as given, so equal orders can be made on purpose.
  uint32_t Pilier(int32_t AOrdre) {
    const UString c = u"PIL" + U(std::to_string(++FNoms));
    return Creer(E.Base->XiPilierDeCompetence(), [&](TypePilierDeCompetence& p) {
      p.Code = c;
      p.Libelle = c;
      p.Ordre = AOrdre;
    });
  }
  uint32_t Palier(int32_t AOrdre) {
    const UString c = u"PAL" + U(std::to_string(++FNoms));
    return Creer(E.Base->XiPalier(), [&](TypePalier& p) {
      p.Code = c;
      p.Libelle = c;
      p.Ordre = AOrdre;
    });
  }
  // Both parents are plain numbers of the same type, so swapping them compiles; the pillar comes
  // first. No name is drawn from the counter.
  uint32_t Element(uint32_t APilier, uint32_t APalier, int32_t AOrdre) {
    return Creer(E.Base->XiElementPilierDeCompetence(), [&](TypeElementPilierDeCompetence& e) {
      e.NumeroPilierDeCompetence = APilier;
      e.NumeroPalier = APalier;
      e.Ordre = AOrdre;
    });
  }
  // The generated name goes into IdCompetence, which keeps items of one framework distinct even
  // with equal orders.
  uint32_t Item(uint32_t AElement, int32_t AOrdre) {
    const UString c = u"IT" + U(std::to_string(++FNoms));
    return Creer(E.Base->XiCompetence(), [&](TypeCompetence& x) {
      x.NumeroElementPilierDeCompetence = AElement;
      x.Ordre = AOrdre;
      x.IdCompetence = c;
    });
  }
  // The label comes from the order and not from the counter: two levels of order 3 are both "N3",
  // even with different origins.
  uint32_t Niveau(TypeOrigineCreationNiveauDAcquisition AOrigine, int32_t AOrdre) {
    return Creer(E.Base->XiNiveauDAcquisition(), [&](TypeNiveauDAcquisition& n) {
      n.OrigineCreation = AOrigine;
      n.Ordre = AOrdre;
      n.Libelle = u"N" + U(std::to_string(AOrdre));
    });
  }
  uint32_t Eleve() {
    const UString c = u"E" + U(std::to_string(++FNoms));
    return Creer(E.Base->XiEleve(), [&](TypeEleve& e) { e.Nom = c; });
  }
  // The orders of the articles, in the list's order.
  template <class T>
  static std::vector<int32_t> Ordres(TXiClientServeur<T>* ATable,
                                     const std::vector<uint32_t>& AArticles) {
    // Nothing is sorted or merged, so the result shows the ranking the list itself has: articles
    // of orders 2, 1, 2 give {2, 1, 2}.
    std::vector<int32_t> v;
    for (uint32_t n : AArticles) v.push_back(ATable->Article(n).Ordre);
    return v;
  }

 private:
  TEcoleEssai& E;
  // Incremented before use, so the first name ends in 1. It belongs to the instance: two of them
  // on one school would both begin at 1 and repeat names.
  int FNoms = 0;
};

}  // namespace essai_competences
}  // namespace tessaron
