// The meetings' test kit over the small school: one session (17:00 for two
// hours, 15-minute meetings), pupils, teachers and responsibles made on
// demand, and recording doubles of the meeting-subject and meeting-parent
// relation services (both written in their tables, each call noted).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "school/interfaces/life/ServiceSco_RelationRencontreMatiere.h"
#include "school/interfaces/life/ServiceSco_RelationRencontreResponsable.h"
#include "school/interfaces/life/ServiceSco_RencontreDirect.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TablesScoRencontres.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/people/TableSco_Responsable.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/structure/tests/EcoleEssai.h"

namespace tessaron {
namespace essai_rencontres {

using essai_structure::TDouble;
using essai_structure::TEcoleEssai;
using essai_structure::TJournal;
using V = TypeVoeuRencontre;
using EC = TypeEtatCours;

// Overrides the calls that write to the relation table; the rest of the interface is left to the
// TNonApplicable base.
class TRelationsMatiereEssai : public TDouble,
                               public TNonApplicable_IServiceRelationRencontreMatiere {
 public:
  TS_CLASSE(TRelationsMatiereEssai, TDouble)
  TS_INTERFACES(IServiceRelationRencontreMatiere)
  using TDouble::TDouble;
  void Creer(uint32_t ARencontre, uint32_t AMatiere, uint32_t& ANumeroCree) override {
    // As in the other methods here, the call is noted before the table is touched.
    J->Noter("RM.Creer " + N(ARencontre) + " " + N(AMatiere));
    TypeRelationRencontreMatiere r;
    r.NumeroRencontre = ARencontre;
    r.NumeroMatiere = AMatiere;
    ANumeroCree = T()->CreerArticle(r);
  }
  void Dupliquer(uint32_t ARelation, uint32_t ADest) override {
    J->Noter("RM.Dupliquer " + N(ARelation) + " " + N(ADest));
    // Works on a copy of the row, so the source relation is not changed.
    TypeRelationRencontreMatiere r = T()->Article(ARelation);
    // Cleared so that the new row does not carry the Ident of its source.
    r.Ident = 0;
    r.NumeroRencontre = ADest;
    T()->CreerArticle(r);
  }
  void ModifierMatiereUtilisateur(uint32_t ARelation, uint32_t AMatiere) override {
    J->Noter("RM.ModifierMatiereUtilisateur " + N(ARelation) + " " + N(AMatiere));
    // Reads the whole row and writes it back with one field changed, which leaves NumeroMatiere as
    // it was.
    TypeRelationRencontreMatiere r = T()->Article(ARelation);
    r.NumeroMatiereUtilisateur = AMatiere;
    T()->Modifier(ARelation, r);
  }
  IPtr<IResultat> ModifierMatiereUtilisateurTableau(std::span<const uint32_t> ARelations,
                                                    uint32_t AMatiere,
                                                    const TypeOptionOperationTableau&) override {
    // Goes through the single call, so the journal gets one entry for each relation and none for
    // the list. A test that compares the journal must expect them in the order given.
    for (uint32_t n : ARelations) ModifierMatiereUtilisateur(n, AMatiere);
    return nullptr;
  }
  void Supprimer(uint32_t ARelation) override {
    J->Noter("RM.Supprimer " + N(ARelation));
    T()->Supprimer(ARelation);
  }
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ARelations,
                                   const TypeOptionOperationTableau&) override {
    for (uint32_t n : ARelations) Supprimer(n);
    return nullptr;
  }

 private:
  TXiRelationRencontreMatiere* T() const { return B->XiRelationRencontreMatiere(); }
};

// Built like the double above, for the relations between meetings and parents; its entries start
// with RR instead of RM.
class TRelationsResponsableEssai : public TDouble,
                                   public TNonApplicable_IServiceRelationRencontreResponsable {
 public:
  TS_CLASSE(TRelationsResponsableEssai, TDouble)
  TS_INTERFACES(IServiceRelationRencontreResponsable)
  using TDouble::TDouble;
  void Creer(uint32_t ARencontre, uint32_t AResponsable, uint32_t& ANumeroCree) override {
    J->Noter("RR.Creer " + N(ARencontre) + " " + N(AResponsable));
    TypeRelationRencontreResponsable r;
    r.NumeroRencontre = ARencontre;
    r.NumeroResponsable = AResponsable;
    ANumeroCree = T()->CreerArticle(r);
  }
  void ModifierResponsable(uint32_t ARelation, uint32_t AResponsable) override {
    J->Noter("RR.ModifierResponsable " + N(ARelation) + " " + N(AResponsable));
    TypeRelationRencontreResponsable r = T()->Article(ARelation);
    r.NumeroResponsable = AResponsable;
    T()->Modifier(ARelation, r);
  }
  void Supprimer(uint32_t ARelation) override {
    J->Noter("RR.Supprimer " + N(ARelation));
    T()->Supprimer(ARelation);
  }
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ARelations,
                                   const TypeOptionOperationTableau&) override {
    // One entry for each relation here too, in the order given.
    for (uint32_t n : ARelations) Supprimer(n);
    return nullptr;
  }

 private:
  TXiRelationRencontreResponsable* T() const { return B->XiRelationRencontreResponsable(); }
};

// Common base of the meeting tests: it holds the school E, the service R and a current session
// Sess, in which Rencontre creates its meetings.
class TEcoleRencontres : public ::testing::Test {
 protected:
  TEcoleRencontres() {
    // Both doubles are registered before R is obtained, so the service cannot pick up the real
    // ones at its creation.
    essai_structure::SubstituerDouble<IServiceRelationRencontreMatiere, TRelationsMatiereEssai>(
        &E.Proxies, &*E.Base, &E.Journal);
    essai_structure::SubstituerDouble<IServiceRelationRencontreResponsable,
                                      TRelationsResponsableEssai>(&E.Proxies, &*E.Base, &E.Journal);
    R = E.Service<IServiceRencontreDirect>();
    Sess = Session(1020, 120, 15);
  }
  // Releases the service while the school it works on is still there.
  ~TEcoleRencontres() override { R = nullptr; }

  TBaseXiSco* B() { return &*E.Base; }
  // Writes the session straight to its table, without the session service and its checks.
  uint32_t Session(uint32_t ADebut, uint32_t ADuree, uint32_t ADureeRencontre) {
    TypeSessionRencontre s;
    B()->XiSessionRencontre()->ValeursParDefaut(s);
    // Numbered from the count of sessions, so a second session in the same test gets another
    // label.
    s.Libelle = U("Session " + std::to_string(B()->XiSessionRencontre()->NbArticles() + 1));
    s.DebutSession = ADebut;
    s.Duree = ADuree;
    s.DureeRencontreParDefaut = ADureeRencontre;
    return E.Refs.Creer(B()->XiSessionRencontre(), s);
  }
  uint32_t Eleve() {
    TypeEleve r;
    B()->XiEleve()->ValeursParDefaut(r);
    // One counter serves pupils, teachers, parents and subjects, so a number is not used twice
    // within a test.
    r.Nom = U("Eleve " + std::to_string(++FCompteur));
    return E.Refs.Creer(B()->XiEleve(), r);
  }
  uint32_t Professeur() {
    TypeProfesseur r;
    B()->XiProfesseur()->ValeursParDefaut(r);
    r.Nom = U("Prof " + std::to_string(++FCompteur));
    return E.Refs.Creer(B()->XiProfesseur(), r);
  }
  uint32_t Responsable() {
    TypeResponsable r;
    B()->XiResponsable()->ValeursParDefaut(r);
    // The parents share a surname and differ by first name.
    r.Nom = u"Parent";
    r.Prenoms = U(std::to_string(++FCompteur));
    return E.Refs.Creer(B()->XiResponsable(), r);
  }
  uint32_t Matiere() {
    TypeMatiere r;
    B()->XiMatiere()->ValeursParDefaut(r);
    r.Code = U("M" + std::to_string(++FCompteur));
    r.Libelle = r.Code;
    return E.Refs.Creer(B()->XiMatiere(), r);
  }
  // A meeting of the session made through the service, placed at APlace
  // (1440: left unplaced) for ADuree minutes (0: the session's).
  uint32_t Rencontre(uint32_t AProf, uint32_t AEleve, uint32_t APlace = 1440, uint32_t ADuree = 0,
                     EC AEtat = EC::Pose) {
    uint32_t n = 0;
    // The service creates the meeting without a place and with the session's length; only what
    // differs is written afterwards.
    R->Creer(Sess, AEleve, AProf, n);
    if (APlace != 1440 || ADuree != 0) {
      TypeRencontre r = Lue(n);
      if (ADuree) r.Duree = ADuree;
      // The state is applied only together with a place. With 1440 the argument AEtat is ignored
      // and the meeting stays as created.
      if (APlace != 1440) {
        r.Place = APlace;
        r.Etat = AEtat;
      }
      // Written to the table and not through Placer, so no window, lock or neighbour is checked.
      // The tests need this to start from places such as 1000 or 10, outside the session, or from
      // two meetings that overlap.
      B()->XiRencontre()->Modifier(n, r);
    }
    return n;
  }
  // Adds the relation directly in the table, so the journal gets no RR.Creer entry for it.
  void Inviter(uint32_t ARencontre, uint32_t AResponsable) {
    TypeRelationRencontreResponsable r;
    r.NumeroRencontre = ARencontre;
    r.NumeroResponsable = AResponsable;
    B()->XiRelationRencontreResponsable()->CreerArticle(r);
  }
  // Gives a reference to the row; Rencontre copies it before making changes.
  const TypeRencontre& Lue(uint32_t ARencontre) { return B()->XiRencontre()->Article(ARencontre); }
  // "place/length/state" of the meeting.
  std::string Etat(uint32_t ARencontre) {
    const TypeRencontre& r = Lue(ARencontre);
    // Place, length and state in one text let a single comparison check all three and show them
    // together on failure.
    return std::to_string(r.Place) + "/" + std::to_string(r.Duree) + "/" +
           std::to_string(int(r.Etat));
  }
  // Writes an expected state in the same form, without any meeting. The two forms must stay alike
  // or every comparison fails.
  static std::string Etat(uint32_t APlace, uint32_t ADuree, EC AEtat) {
    return std::to_string(APlace) + "/" + std::to_string(ADuree) + "/" + std::to_string(int(AEtat));
  }

  // Declared before R, so it is built first and destroyed last.
  TEcoleEssai E;
  IPtr<IServiceRencontreDirect> R;
  // Tests may replace it; meetings made afterwards go into the new session.
  uint32_t Sess = 0;

 private:
  int FCompteur = 0;
};

}  // namespace essai_rencontres
}  // namespace tessaron
