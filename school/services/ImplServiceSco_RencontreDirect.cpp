// The parent-teacher meetings' service of a base (IServiceRencontreDirect).
// A meeting is placed at a minute of its session's day (1440: not placed);
// placing it pushes the meetings of its teacher or parents that it would
// overlap, over its new length, out of the way (a locked one only when
// forced). The records, subjects, wishes and deletions are declared on the
// frame; placement, locking and the session-wide moves are written by hand
// over one meeting evaluator, made on first use and freed with the service.
// A shifted meeting that would start before midnight or leave the session's
// new window is unplaced. Subject and parent relations go through their
// services. Main thread only.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <set>
#include <span>
#include <utility>
#include <vector>

#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "school/base/BaseXiSco.h"
#include "school/engine/Rencontres.h"
#include "school/frame/AuteurRequete.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/life/ServiceSco_DisponibiliteRencontre.h"
#include "school/interfaces/life/ServiceSco_RelationRencontreMatiere.h"
#include "school/interfaces/life/ServiceSco_RelationRencontreResponsable.h"
#include "school/interfaces/life/ServiceSco_RencontreDirect.h"
#include "school/model/life/TablesScoRencontres.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/people/TableSco_RelationEleveResponsable.h"
#include "school/model/settings/HorlogeModele.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/queries/grading/RequetesEquipePedagogique.h"
#include "school/queries/life/RequetesEleve.h"
#include "school/queries/timetable/RequetesRencontres.h"
#include "school/services/GenerationRencontres.h"
#include "service/base/ResultatBase.h"

namespace tessaron {

namespace service_rencontre {

// These table accessors serve the declaration at the end of the file, as the service's own table
// and as the tables its parameters point to. The hooks and the hand-written methods reach their
// tables through the base instead.
constexpr auto& Rencontres = TableSco<&TBaseXiSco::XiRencontre>;
constexpr auto& Sessions = TableSco<&TBaseXiSco::XiSessionRencontre>;
constexpr auto& Eleves = TableSco<&TBaseXiSco::XiEleve>;
constexpr auto& Professeurs = TableSco<&TBaseXiSco::XiProfesseur>;
constexpr auto& Matieres = TableSco<&TBaseXiSco::XiMatiere>;
constexpr auto& Responsables = TableSco<&TBaseXiSco::XiResponsable>;
constexpr auto& Classes = TableSco<&TBaseXiSco::XiClasse>;

bool Contient(const std::vector<uint32_t>& AListe, uint32_t AValeur) {
  return std::find(AListe.begin(), AListe.end(), AValeur) != AListe.end();
}

// A meeting is placed in two states: Pose is placed and free to be pushed out, Impose is placed
// and locked. Verrouiller and Deverrouiller switch between the two.
bool EstPlace(TypeEtatCours AEtat) {
  return AEtat == TypeEtatCours::Impose || AEtat == TypeEtatCours::Pose;
}

// The minutes a meeting may take: [Debut, Fin).
struct TFenetre {
  int64_t Debut = 0;
  int64_t Fin = 0;
  // The end may touch Fin. With a window [480, 600), 15 minutes at 585 end at 600 and fit, while
  // 15 minutes at 590 end at 605 and do not. The 64-bit arguments keep a negative place negative,
  // so it fails the first test instead of wrapping round.
  bool Contient(int64_t APlace, int64_t ADuree) const {
    return Debut <= APlace && APlace + ADuree <= Fin;
  }
};

// Both fields are widened before the addition, so the end cannot overflow the stored type.
TFenetre FenetreDe(const TypeSessionRencontre& S) {
  return {int64_t(S.DebutSession), int64_t(S.DebutSession) + int64_t(S.Duree)};
}

IPtr<IServiceRencontreDirect> Service(TBaseXiSco* B) {
  return ServiceRequis<IServiceRencontreDirect>(B);
}

// Takes a meeting off its place through the service's Placer. A length of 0 keeps the stored
// length, and the option lets a locked meeting go too. A meeting that is already APoser with no
// place comes back at once, without a write.
void Deposer(TBaseXiSco* B, uint32_t ARencontre) {
  TypeOptionsPoseRencontre o;
  o.Inclure(cRencontreDeposerVerrous);
  Service(B)->Placer(ARencontre, TypeEtatCours::APoser, KPlaceRencontreNonPlacee, 0, o);
}

// Takes its list by value, so deleting relations cannot disturb the list being deleted. An empty
// list makes no service call.
void SupprimerRelationsMatiere(TBaseXiSco* B, std::vector<uint32_t> ARelations) {
  if (ARelations.empty()) return;
  ServiceRequis<IServiceRelationRencontreMatiere>(B)->SupprimerTableau(ARelations,
                                                                       OOT_AnnulerSiErreur);
}

// AMatiere may be 0: the relation then has no system subject and serves as a carrier for a user
// subject set afterwards.
uint32_t CreerRelationMatiere(TBaseXiSco* B, uint32_t ARencontre, uint32_t AMatiere) {
  uint32_t LCree = 0;
  ServiceRequis<IServiceRelationRencontreMatiere>(B)->Creer(ARencontre, AMatiere, LCree);
  return LCree;
}

// The callers that compare a subject with this number also allow for 0, which then means there is
// no empty subject to compare with.
uint32_t MatiereVide(TBaseXiSco* B) {
  return B->XiMatiere()->NumeroMatiereVide();
}

// The shown subjects: the user's when set and not the empty subject, else
// the system's; a relation whose user subject is the empty one shows nothing.
std::set<uint32_t> MatieresAffichees(TBaseXiSco* B, uint32_t ARencontre) {
  // A set, so a subject carried by two relations of the meeting counts once.
  std::set<uint32_t> r;
  const uint32_t LVide = MatiereVide(B);
  TXiRelationRencontreMatiere* t = B->XiRelationRencontreMatiere();
  for (uint32_t n : t->ListerParRencontre(ARencontre)) {
    const TypeRelationRencontreMatiere& x = t->Article(n);
    // The test on LVide matters: if it were 0, each relation without a user subject would match
    // here and its system subject would be lost from the result.
    if (x.NumeroMatiereUtilisateur == LVide && LVide != 0) continue;
    if (x.NumeroMatiereUtilisateur != 0)
      r.insert(x.NumeroMatiereUtilisateur);
    else if (x.NumeroMatiere != 0)
      r.insert(x.NumeroMatiere);
  }
  return r;
}

// --- Declared operations' hooks.

void AvantCreation(TAppelDeclare& a) {
  // Runs before the record is written. Creer takes no length of its own here: the session's
  // default length is put into the record about to be created.
  auto& r = *static_cast<TypeRencontre*>(a.Enregistrement);
  TypeSessionRencontre s;
  a.Base->XiSessionRencontre()->LireExistant(r.NumeroSessionRencontre, s);
  r.Duree = s.DureeRencontreParDefaut;
}

// Copies a meeting with its subject relations but not its parent relations.
// SeparerResponsablesDElevePourSession counts on this: it attaches one parent to the copy and
// leaves the other on the source.
void Dupliquer(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  TypeRencontre r;
  B->XiRencontre()->LireExistant(a.Numero, r);
  r.Ident = 0;
  // The copy must not take the source's minute, where it would overlap it. Place and state have to
  // change together, because PlacerDans refuses a record that is not placed yet still holds a
  // place.
  r.Place = KPlaceRencontreNonPlacee;
  r.Etat = TypeEtatCours::APoser;
  const uint32_t LCopie = B->XiRencontre()->CreerArticle(r);
  const std::vector<uint32_t> LRelations =
      B->XiRelationRencontreMatiere()->ListerParRencontre(a.Numero);
  if (!LRelations.empty()) {
    IPtr<IServiceRelationRencontreMatiere> s = ServiceRequis<IServiceRelationRencontreMatiere>(B);
    for (uint32_t n : LRelations) s->Dupliquer(n, LCopie);
  }
  *static_cast<uint32_t*>(a.Parametre(u"ANumeroCree")) = LCopie;
}

// Replaces all subject relations, user subjects included, by a single one. Subject 0 leaves the
// meeting without a relation. The array operation runs this same hook.
void ModifierMatiere(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  SupprimerRelationsMatiere(B, B->XiRelationRencontreMatiere()->ListerParRencontre(a.Numero));
  if (const uint32_t m = Parametre<uint32_t>(a, u"ANumeroMatiere"); m != 0)
    CreerRelationMatiere(B, a.Numero, m);
}

// Gives one user subject to all the relations of a meeting, or clears it when AMatiere is 0 or the
// empty subject. For example, a meeting without relations given subject 7 gets a relation (system
// 0, user 7); clearing it later turns that into (0, 0), which the last step deletes, so the
// meeting is back where it began.
void AppliquerMatiereUtilisateur(TBaseXiSco* B, uint32_t ARencontre, uint32_t AMatiere) {
  const uint32_t LVide = MatiereVide(B);
  const uint32_t u = AMatiere == LVide ? 0 : AMatiere;
  TXiRelationRencontreMatiere* t = B->XiRelationRencontreMatiere();
  // A user subject needs a relation to sit on, so one without a system subject is made first.
  // Clearing needs none.
  if (u != 0 && t->ListerParRencontre(ARencontre).empty()) CreerRelationMatiere(B, ARencontre, 0);
  // The list is read again here because the line above may have just added the relation.
  if (std::vector<uint32_t> l = t->ListerParRencontre(ARencontre); !l.empty())
    ServiceRequis<IServiceRelationRencontreMatiere>(B)->ModifierMatiereUtilisateurTableau(
        l, u, OOT_AnnulerSiErreur);
  // From here on the user subject has been cleared, and relations left with neither a system nor a
  // user subject carry nothing and are removed.
  if (u != 0) return;
  std::vector<uint32_t> LVides;
  // The numbers are gathered first and deleted after the loop, so no relation disappears while its
  // record is being read.
  for (uint32_t n : t->ListerParRencontre(ARencontre)) {
    const TypeRelationRencontreMatiere& x = t->Article(n);
    if (x.NumeroMatiere == 0 &&
        (x.NumeroMatiereUtilisateur == 0 || x.NumeroMatiereUtilisateur == LVide))
      LVides.push_back(n);
  }
  SupprimerRelationsMatiere(B, std::move(LVides));
}

void ModifierMatiereUtilisateur(TAppelDeclare& a) {
  AppliquerMatiereUtilisateur(a.Base, a.Numero,
                              Parametre<uint32_t>(a, u"ANumeroMatiereUtilisateur"));
}

// Makes the meeting show exactly the wanted subjects, by fitting the number of relations to the
// number of subjects and then handing the subjects out. The list holding the empty subject alone
// means going back to the system's subjects; an empty list means showing nothing, unless there are
// no system subjects either, when there is nothing to override.
void ModifierMatieresUtilisateur(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  const uint32_t n = a.Numero;
  const uint32_t LVide = MatiereVide(B);
  const auto LVoulues = SpanDeTableauOuvert<const uint32_t>(a.Parametre(u"AMatieresUtilisateurs"));
  const auto LAConserver =
      SpanDeTableauOuvert<const uint32_t>(a.Parametre(u"AMatieresUtilisateursAConserver"));
  // The set drops duplicates and fixes an ascending order, so the same request hands its subjects
  // out in the same order.
  std::set<uint32_t> W(LVoulues.begin(), LVoulues.end());
  if (LVide != 0 && W.contains(LVide)) {
    if (W.size() < 2) {
      AppliquerMatiereUtilisateur(B, n, 0);
      return;
    }
    // Beside real subjects the empty one has no meaning. Left in, it would take up a relation and
    // be counted as a subject to show.
    W.erase(LVide);
  }
  // A subject to keep is added only if the meeting shows it now. With 3 and 5 shown, 9 wanted, and
  // 5 and 8 to keep, the result is 5 and 9; 8 is ignored. This has to be read before any relation
  // is changed.
  if (!LAConserver.empty()) {
    const std::set<uint32_t> k(LAConserver.begin(), LAConserver.end());
    for (uint32_t m : MatieresAffichees(B, n))
      if (k.contains(m)) W.insert(m);
  }
  TXiRelationRencontreMatiere* t = B->XiRelationRencontreMatiere();
  std::set<uint32_t> LSysteme;
  for (uint32_t r : t->ListerParRencontre(n))
    if (t->Article(r).NumeroMatiere != 0) LSysteme.insert(t->Article(r).NumeroMatiere);
  // When the wanted subjects are just the system's own, the user subjects are cleared rather than
  // stored as copies, so the meeting goes on following its system subjects.
  if (W == LSysteme) {
    AppliquerMatiereUtilisateur(B, n, 0);
    return;
  }
  std::vector<uint32_t> LRelations = t->ListerParRencontre(n);
  if (LRelations.size() < W.size()) {
    // Each missing relation is made without a system subject, to receive a user subject below.
    for (size_t i = LRelations.size(); i < W.size(); ++i) CreerRelationMatiere(B, n, 0);
  } else if (LRelations.size() > W.size()) {
    // Only relations without a system subject may be deleted, up to the surplus, so fewer than
    // LEnTrop may go. With system subjects 3, 5 and none, and only 9 wanted, the surplus is 2 but
    // one relation is deletable; the two that remain get 9 and the empty subject.
    size_t LEnTrop = LRelations.size() - W.size();
    std::vector<uint32_t> LSans;
    for (uint32_t r : LRelations)
      if (LEnTrop > 0 && t->Article(r).NumeroMatiere == 0) {
        LSans.push_back(r);
        --LEnTrop;
      }
    SupprimerRelationsMatiere(B, std::move(LSans));
  }
  IPtr<IServiceRelationRencontreMatiere> s = ServiceRequis<IServiceRelationRencontreMatiere>(B);
  auto w = W.begin();
  // Read again, since relations were added or removed above. There are now at least as many
  // relations as wanted subjects, so none of the subjects is left out.
  for (uint32_t r : t->ListerParRencontre(n)) {
    // Once the wanted subjects run out, the remaining relations get the empty subject, which hides
    // their system subject without losing it.
    const uint32_t m = w != W.end() ? *w++ : LVide;
    // A relation that already holds the right subject is not written again.
    if (t->Article(r).NumeroMatiereUtilisateur != m) s->ModifierMatiereUtilisateur(r, m);
  }
}

// Not indispensable when either side does not want it or neither cares; a
// placed meeting that is not indispensable is taken off.
void RecalculerIndispensable(TBaseXiSco* B, uint32_t ARencontre) {
  // Reads the stored record afresh, so a caller must write the changed wish before calling.
  TypeRencontre r;
  B->XiRencontre()->LireExistant(ARencontre, r);
  // For example, Facultatif on both sides gives false, Facultatif on one side with a wish other
  // than PasRencontre on the other gives true, and PasRencontre on either side gives false.
  r.EstIndispensable = !(r.VoeuEleve == TypeVoeuRencontre::PasRencontre ||
                         r.VoeuProfesseur == TypeVoeuRencontre::PasRencontre ||
                         (r.VoeuEleve == TypeVoeuRencontre::Facultatif &&
                          r.VoeuProfesseur == TypeVoeuRencontre::Facultatif));
  // This write must come before Deposer, which reads the record again and writes it whole. Done
  // afterwards, it would put back the old place and state held in r.
  B->XiRencontre()->Modifier(ARencontre, r);
  if (!r.EstIndispensable && EstPlace(r.Etat)) Deposer(B, ARencontre);
}

TS_RESOURCESTRING(RS_RencontreDAutreProfesseur,
                  u"Un professeur ne modifie les voeux que de ses propres rencontres");

// Who asks a wish or a validation: a teacher's connection acts only for the
// meetings of his own pupils with him; an administrator, a staff member
// and the server's own work (a cascade too) for any.
void VerifierDemandeur(TBaseXiSco* B, uint32_t ARencontre) {
  // A call nested in another declared operation passes without a check. ModifierVoeuEtValidation,
  // for instance, checks the asker itself and then calls the wish setter and the validation
  // through the service.
  if (AppelDeclareImbrique()) return;
  const TypeAuteurRequete LAuteur = AuteurDeLaRequete(B);
  if (LAuteur.Genre == GIA_Professeur &&
      B->XiRencontre()->GetNumeroProfesseur(ARencontre) != LAuteur.Numero)
    throw EArgumentInvalide(Charger(RS_RencontreDAutreProfesseur));
}

// Builds the hook for one side's wish: the member pointer picks the field and AParametre names the
// argument to read. The hook keeps the bare pointer to that name, so it must outlive the
// declaration, as a string literal does.
THookDeclare ModifierVoeu(TypeVoeuRencontre TypeRencontre::*AChamp, const char16_t* AParametre) {
  return [=](TAppelDeclare& a) {
    VerifierDemandeur(a.Base, a.Numero);
    TypeRencontre r;
    a.Base->XiRencontre()->LireExistant(a.Numero, r);
    r.*AChamp = Parametre<TypeVoeuRencontre>(a, AParametre);
    // Written before the recalculation, which works from the stored record and not from this local
    // one.
    a.Base->XiRencontre()->Modifier(a.Numero, r);
    RecalculerIndispensable(a.Base, a.Numero);
  };
}

// The wish changed, a validation given withdrawn. With ASautSiEgal (the
// arrays), a meeting that already carries the wish counts as done.
THookDeclare ModifierVoeuEtValidation(bool AEleve, bool ASautSiEgal) {
  return [=](TAppelDeclare& a) {
    TBaseXiSco* B = a.Base;
    VerifierDemandeur(B, a.Numero);
    // A copy taken before anything changes: the comparison and the validation tested below are
    // those from before this call, whatever the setters write to the table.
    const TypeRencontre r = B->XiRencontre()->Article(a.Numero);
    const TypeVoeuRencontre v =
        Parametre<TypeVoeuRencontre>(a, AEleve ? u"AVoeuEleve" : u"AVoeuProfesseur");
    // Without ASautSiEgal, setting the same wish again still goes through and withdraws the
    // validation.
    if (ASautSiEgal && (AEleve ? r.VoeuEleve : r.VoeuProfesseur) == v) {
      a.Ignorer = true;
      return;
    }
    // The change goes through the service and not straight to the record, so that the setter's own
    // hook recalculates whether the meeting is indispensable and unplaces it if need be.
    IPtr<IServiceRencontreDirect> s = Service(B);
    if (AEleve) {
      s->ModifierVoeuEleve(a.Numero, v);
      // The validation is withdrawn only if it had been given, which spares a write otherwise.
      if (r.ValidationVoeuEleve) s->ModifierValidationVoeuEleve(a.Numero, false);
    } else {
      s->ModifierVoeuProfesseur(a.Numero, v);
      if (r.ValidationVoeuProf) s->ModifierValidationVoeuProf(a.Numero, false);
    }
  };
}

// Parent and subject relations are found by the meeting's number, so they go while the meeting
// still exists. Both the single and the array deletion run this, so other methods can delete a
// meeting without clearing its relations themselves.
void AvantSuppression(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  if (std::vector<uint32_t> l = B->XiRelationRencontreResponsable()->ListerParRencontre(a.Numero);
      !l.empty())
    ServiceRequis<IServiceRelationRencontreResponsable>(B)->SupprimerTableau(l,
                                                                             OOT_AnnulerSiErreur);
  SupprimerRelationsMatiere(B, B->XiRelationRencontreMatiere()->ListerParRencontre(a.Numero));
}

// Takes a parent out of a meeting, and deletes the meeting when it has a single parent relation,
// so that no meeting is left with nobody to meet. ReunirResponsablesDElevePourSession relies on
// both outcomes.
void SupprimerOuDetacherResponsable(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  const uint32_t LResponsable = Parametre<uint32_t>(a, u"ANumeroResponsable");
  TXiRelationRencontreResponsable* t = B->XiRelationRencontreResponsable();
  if (t->ListerParRencontre(a.Numero).size() == 1) {
    Service(B)->Supprimer(a.Numero);
    return;
  }
  // Parent 0, or a parent who is not in the meeting, changes nothing: the call is marked as
  // ignored instead of failing.
  if (const uint32_t r = LResponsable ? t->TrouverRelation(a.Numero, LResponsable) : 0; r != 0)
    ServiceRequis<IServiceRelationRencontreResponsable>(B)->Supprimer(r);
  else
    a.Ignorer = true;
}

// --- Written by hand: placement, locking, validations, session-wide moves.

class TMethodesRencontre : public TObjetInterfacable,
                           public TNonApplicable_IServiceRencontreDirect {
 public:
  // This class holds the hand-written methods alone. Creation, duplication, wishes and deletions
  // are declared operations, so the code here reaches them through Service(B), which runs their
  // hooks, and not through this object.
  TS_CLASSE(TMethodesRencontre, TObjetInterfacable)
  TS_INTERFACES(IServiceRencontreDirect)
  explicit TMethodesRencontre(TBaseXiSco* ABase) : TObjetInterfacable(true), B(ABase) {}

  // Only meetings in state Pose are locked; unplaced ones and those already locked are passed
  // over.
  void Verrouiller(std::span<const uint32_t> ARencontres) override {
    ChangerVerrou(ARencontres, TypeEtatCours::Pose, TypeEtatCours::Impose);
  }
  void Deverrouiller(std::span<const uint32_t> ARencontres) override {
    ChangerVerrou(ARencontres, TypeEtatCours::Impose, TypeEtatCours::Pose);
  }

  // Gives each meeting the new length at its present place and state, and returns those that could
  // not take it. A meeting at 590 in a window ending at 600 can go from 5 to 10 minutes but not to
  // 15. A refusal does not undo the lengths already changed, and numbers without a meeting are
  // skipped without being reported.
  void ModifierDurees(std::span<const uint32_t> ARencontres, uint32_t ADuree,
                      std::vector<uint32_t>& ARefusees) override {
    // Emptied before the length is checked, so the caller finds no old content in it even when the
    // exception is thrown.
    ARefusees.clear();
    // PlacerDans reads length 0 as keeping the stored one, so 0 would pass as a success that
    // changes nothing.
    if (ADuree == 0) throw EArgumentInvalide(u"durée nulle");
    std::vector<uint32_t> LRefusees;
    for (uint32_t n : ARencontres) {
      const TypeRencontre* r = B->XiRencontre()->TrouverArticle(n);
      if (!r) continue;
      // Copied out of the table's record because Placer takes the state by reference and rewrites
      // that same record.
      const TypeEtatCours e = r->Etat;
      const uint32_t p = r->Place;
      // No option is given, so a locked meeting refuses a new length, and a placed one is refused
      // if a locked meeting stands in its way. An unplaced meeting takes the length without any
      // test of place.
      if (!Placer(n, e, p, ADuree, {})) LRefusees.push_back(n);
    }
    ARefusees = std::move(LRefusees);
  }

  // With no window passed, the place is judged against the session's stored start and length.
  bool Placer(uint32_t ANumeroRencontre, const TypeEtatCours& AEtat, uint32_t APlace,
              uint32_t ADuree, const TypeOptionsPoseRencontre& AOptions) override {
    return PlacerDans(ANumeroRencontre, AEtat, APlace, ADuree, AOptions, nullptr);
  }

  // Clears the given minutes of the linked meetings that stand there, without moving the meeting
  // itself. It works in two passes, first collecting and then unplacing, so a refusal leaves all
  // of them where they were.
  bool FairePlace(uint32_t ANumeroRencontre, uint32_t APlace, uint32_t ADuree,
                  bool AForcerVerrous) override {
    TypeRencontre r;
    B->XiRencontre()->LireExistant(ANumeroRencontre, r);
    // The way is cleared over the length the meeting will have.
    const int64_t d = ADuree == 0 ? r.Duree : ADuree;
    const int64_t p = APlace;
    std::vector<uint32_t> LGenantes;
    for (uint32_t n : RencontresLiees(B, ANumeroRencontre, false)) {
      const TypeRencontre& m = B->XiRencontre()->Article(n);
      if (m.Place >= KPlaceRencontreNonPlacee) continue;
      // Meetings that merely touch do not overlap. For 15 minutes at 600, one at 585 lasting 15
      // ends at 600 and stays, while one at 610 starts before 615 and is in the way.
      if (!(p < int64_t(m.Place) + m.Duree && int64_t(m.Place) < p + d)) continue;
      if (m.Etat == TypeEtatCours::Impose && !AForcerVerrous) return false;
      LGenantes.push_back(n);
    }
    // The same option that unplaces a locked meeting is passed on when locks are forced.
    // PlacerDans calls back into this method only to give a meeting a place, so unplacing here
    // goes no deeper.
    TypeOptionsPoseRencontre o;
    if (AForcerVerrous) o.Inclure(cRencontreDeposerVerrous);
    // Pushed out, each takes the pusher's length.
    for (uint32_t n : LGenantes)
      PlacerDans(n, TypeEtatCours::APoser, KPlaceRencontreNonPlacee, ADuree, o, nullptr);
    return true;
  }

  void ModifierValidationVoeuEleve(uint32_t ANumeroRencontre, bool AEstDefinitif) override {
    Valider(ANumeroRencontre, &TypeRencontre::ValidationVoeuEleve, AEstDefinitif);
  }
  IPtr<IResultat> ModifierValidationVoeuEleveTableau(
      std::span<const uint32_t> ATableauRencontres, bool AEstDefinitif,
      const TypeOptionOperationTableau& AOption) override {
    return ValiderTableau(ATableauRencontres, &TypeRencontre::ValidationVoeuEleve, AEstDefinitif,
                          AOption);
  }
  void ModifierValidationVoeuProf(uint32_t ANumeroRencontre, bool AEstDefinitif) override {
    Valider(ANumeroRencontre, &TypeRencontre::ValidationVoeuProf, AEstDefinitif);
  }
  IPtr<IResultat> ModifierValidationVoeuProfTableau(
      std::span<const uint32_t> ATableauRencontres, bool AEstDefinitif,
      const TypeOptionOperationTableau& AOption) override {
    return ValiderTableau(ATableauRencontres, &TypeRencontre::ValidationVoeuProf, AEstDefinitif,
                          AOption);
  }

  // Unplaces the session's meetings, locked ones included. The transaction scope is validated
  // after the last one, so they are meant to go together.
  void DepositionnerSession(uint32_t ANumeroSession) override {
    TCustomXi::VerifierArticleExiste(B->XiSessionRencontre(), ANumeroSession, false);
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    for (uint32_t n : B->XiRencontre()->ListerParSession(ANumeroSession)) Deposer(B, n);
    LPortee.Valider();
  }

  void DepositionnerHorsSession(uint32_t ANumeroSession) override {
    TCustomXi::VerifierArticleExiste(B->XiSessionRencontre(), ANumeroSession, false);
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    // The window comes from the stored session, so a change of start or length must be saved
    // before this call to be taken into account.
    const TFenetre f = FenetreDe(B->XiSessionRencontre()->Article(ANumeroSession));
    for (uint32_t n : B->XiRencontre()->ListerParSession(ANumeroSession)) {
      const TypeRencontre& m = B->XiRencontre()->Article(n);
      if (EstPlace(m.Etat) && !f.Contient(m.Place, m.Duree)) Deposer(B, n);
    }
    LPortee.Valider();
  }

  // Splits joint meetings in two. If meeting 30 holds parents 4 and 9, with 4 the first legal
  // parent, 9 leaves it and gets a copy of his own with the same subjects. Meeting 30 keeps its
  // place and the copy starts unplaced.
  void SeparerResponsablesDElevePourSession(uint32_t ANumeroEleve,
                                            uint32_t ANumeroSession) override {
    VerifierEleveEtSession(ANumeroEleve, ANumeroSession);
    const auto [a, b] = ParentsLegaux(ANumeroEleve);
    // Nothing is done unless two legal parents exist and a meeting has more than one parent, so a
    // second call on a pupil already separated makes no further copies.
    if (!ParentsReunis(ANumeroEleve, ANumeroSession, a, b)) return;
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    TXiRelationRencontreResponsable* t = B->XiRelationRencontreResponsable();
    IPtr<IServiceRelationRencontreResponsable> rr = Relations();
    for (uint32_t q : B->XiRencontre()->ListerParEleveEtSession(ANumeroEleve, ANumeroSession)) {
      // Meetings the first parent does not attend are left alone. One that he attends without the
      // second parent still gives the second parent a copy.
      if (!t->ResponsableDeRencontre(q, a)) continue;
      if (const uint32_t r = t->TrouverRelation(q, b); r != 0) rr->Supprimer(r);
      uint32_t LCopie = 0;
      Service(B)->Dupliquer(q, LCopie);
      uint32_t LCree = 0;
      rr->Creer(LCopie, b, LCree);
    }
    LPortee.Valider();
  }

  // Brings both legal parents into the same meetings: b leaves his own, which deletes those he
  // attended alone, then joins each of a's meetings. It needs two legal parents.
  void ReunirResponsablesDElevePourSession(uint32_t ANumeroEleve,
                                           uint32_t ANumeroSession) override {
    VerifierEleveEtSession(ANumeroEleve, ANumeroSession);
    auto [a, b] = ParentsLegaux(ANumeroEleve);
    if (a == 0 || b == 0) return;
    TXiRelationRencontreResponsable* t = B->XiRelationRencontreResponsable();
    // The parent whose meetings are kept must have some. Without this swap, when b alone has
    // meetings, the next loop would remove them and leave none to join.
    if (t->ListerRencontresDeResponsablePourEleve(a, ANumeroEleve, ANumeroSession).empty())
      std::swap(a, b);
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    for (uint32_t q : t->ListerRencontresDeResponsablePourEleve(b, ANumeroEleve, ANumeroSession))
      Service(B)->SupprimerOuDetacherResponsable(q, b);
    // Read after the loop above, so meetings deleted there are no longer listed.
    for (uint32_t q : t->ListerRencontresDeResponsablePourEleve(a, ANumeroEleve, ANumeroSession)) {
      if (t->ResponsableDeRencontre(q, b)) continue;
      uint32_t LCree = 0;
      Relations()->Creer(q, b, LCree);
      // The place was chosen without b, and if it is impossible for him the meeting has to be
      // placed again.
      if (Evaluateur().PlaceRencontreImpossiblePourResponsable(q, b)) Deposer(B, q);
    }
    LPortee.Valider();
  }

  // The meetings of sessions after today alone.
  void RemplacerResponsableAVenirDEleve(uint32_t ANumeroEleve, uint32_t ANumeroAncienResponsable,
                                        uint32_t ANumeroNouveauResponsable) override {
    TCustomXi::VerifierArticleExiste(B->XiEleve(), ANumeroEleve, false);
    TCustomXi::VerifierArticleExiste(B->XiResponsable(), ANumeroAncienResponsable, false);
    TCustomXi::VerifierArticleExiste(B->XiResponsable(), ANumeroNouveauResponsable, false);
    // The whole part is the day and the fraction the time, so both sides are rounded down to
    // compare days. A session held today is left as it is, whatever the hour.
    const double LAujourdhui = std::floor(AujourdhuiModele().Valeur);
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    for (uint32_t q : B->XiRencontre()->ListerParEleve(ANumeroEleve))
      if (std::floor(B->XiRencontre()->GetJourSession(q).Valeur) > LAujourdhui)
        RemplacerResponsableDeRencontre(q, ANumeroAncienResponsable, ANumeroNouveauResponsable);
    LPortee.Valider();
  }

  // The choice is checked before anything is read; the session too, so an
  // unknown one is an error rather than nothing done.
  void MAJDElevePourSession(uint32_t ANumeroEleve, uint32_t ANumeroSession,
                            uint32_t AChoixResponsable) override {
    if (AChoixResponsable > 3) throw EArgumentInvalide(u"Choix de responsables hors de 0 à 3");
    VerifierEleveEtSession(ANumeroEleve, ANumeroSession);
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    // The callback lets the completion replace a parent by the same rule as
    // RemplacerResponsableAVenirDEleve, including the unplacing when the new parent cannot come.
    TInternesServiceRencontre::CompleterRencontresDeElevePourSession(
        Service(B).get(), B, Remplaceur(), ANumeroSession, ANumeroEleve, AChoixResponsable);
    LPortee.Valider();
  }

  // An invited class's pupils get their meetings; a class no longer invited
  // takes every pupil it ever had out of the session.
  void ActualiserDeClassePourSession(uint32_t ANumeroClasse, uint32_t ANumeroSession) override {
    TCustomXi::VerifierArticleExiste(B->XiClasse(), ANumeroClasse, false);
    TCustomXi::VerifierArticleExiste(B->XiSessionRencontre(), ANumeroSession, false);
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    if (B->XiRelationClasseSessionRencontre()->ClasseDansSession(ANumeroClasse, ANumeroSession)) {
      TInternesServiceRencontre::CompleterRencontresDeClassePourSession(
          Service(B).get(), B, Remplaceur(), ANumeroSession, ANumeroClasse);
    } else {
      std::vector<uint32_t> LEleves;
      // The list is asked over the year and not for today's pupils, so one who has since left the
      // class is also taken out of the session.
      B->RequetesEleve()->ElevesDeRessourceSurAnnee(TypeGenreRessource::Classe, ANumeroClasse,
                                                    TypeModeGAEV::mgTous, LEleves);
      // std::unique removes neighbouring duplicates only, hence the sort. Each pupil is then
      // withdrawn once.
      std::sort(LEleves.begin(), LEleves.end());
      LEleves.erase(std::unique(LEleves.begin(), LEleves.end()), LEleves.end());
      for (uint32_t e : LEleves) RetirerEleveDeSession(e, ANumeroSession);
    }
    LPortee.Valider();
  }

  void ActualiserDeSession(uint32_t ANumeroSession) override {
    TCustomXi::VerifierArticleExiste(B->XiSessionRencontre(), ANumeroSession, false);
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    // Meetings with teachers outside the pupil's team go first, then the invited classes are
    // completed. Each class opens its own transaction scope inside this one.
    SupprimerRencontresHorsEquipe(ANumeroSession);
    for (uint32_t c : B->XiRelationClasseSessionRencontre()->ListerClassesDeSession(ANumeroSession))
      Service(B)->ActualiserDeClassePourSession(c, ANumeroSession);
    LPortee.Valider();
  }

  // The window the meetings move into is the one the new start gives; a
  // meeting whose shifted place is negative, past the day or out of that
  // window is unplaced.
  void RecalerPlaceApresModifDebutSession(uint32_t ANumeroSession, uint32_t ADebut) override {
    // Call this while the session still holds its old start: the shift is the difference between
    // ADebut and the stored value, and would be 0 once the new start is saved.
    TCustomXi::VerifierArticleExiste(B->XiSessionRencontre(), ANumeroSession, false);
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    const TypeSessionRencontre& S = B->XiSessionRencontre()->Article(ANumeroSession);
    // Signed, since the start may move either way. From 480 to 510 the shift is 30 and a meeting
    // at 500 goes to 530; from 510 to 480 it is -30.
    const int64_t LDecalage = int64_t(ADebut) - int64_t(S.DebutSession);
    const TFenetre LNouvelle{int64_t(ADebut), int64_t(ADebut) + int64_t(S.Duree)};
    TXiRencontre* t = B->XiRencontre();
    TypeOptionsPoseRencontre o;
    // Two separate permissions: the first lets locked meetings in the way be pushed out, the
    // second lets a locked meeting be moved itself. It keeps its lock, as its own state is passed
    // on.
    o.Inclure(cRencontreDeposerVerrous);
    o.Inclure(cRencontreDeplacerVerrous);
    for (uint32_t n : t->ListerParSession(ANumeroSession)) {
      TCustomXi::VerifierArticleExiste(t, n, false);
      // A copy, because PlacerDans rewrites the table's record.
      const TypeRencontre m = t->Article(n);
      if (!EstPlace(m.Etat) || m.Place >= KPlaceRencontreNonPlacee) continue;
      const int64_t p = int64_t(m.Place) + LDecalage;
      // The order matters. The range tests come before the conversions to uint32_t, where a
      // negative place would become a huge one, and PlacerDans comes last because it is the step
      // that writes. For a start moved from 600 to 1400, a meeting at 650 would land on 1450, past
      // the day, and is unplaced.
      if (p < 0 || p >= int64_t(KPlaceRencontreNonPlacee) || !LNouvelle.Contient(p, m.Duree) ||
          Evaluateur().PresenceIndisponibiliteDure(n, uint32_t(p)) ||
          t->ChevaucheHeures(n, uint32_t(p)) ||
          !PlacerDans(n, m.Etat, uint32_t(p), 0, o, &LNouvelle))
        Deposer(B, n);
    }
    LPortee.Valider();
  }

 private:
  // FEvaluateur is null until the first call here, so the other methods must go through this one.
  TEvaluateurRencontre& Evaluateur() {
    if (!FEvaluateur) FEvaluateur = std::make_unique<TEvaluateurRencontre>(B);
    return *FEvaluateur;
  }

  // The callback holds this object's address and must not be kept beyond its life.
  TRemplacerResponsableDeRencontre Remplaceur() {
    return [this](uint32_t q, uint32_t AAncien, uint32_t ANouveau) {
      RemplacerResponsableDeRencontre(q, AAncien, ANouveau);
    };
  }

  // The legal parents' availabilities go, but for a parent still met in
  // the session about another of his children; then the pupil's meetings.
  void RetirerEleveDeSession(uint32_t AEleve, uint32_t ASession) {
    const auto [a, b] = ParentsLegaux(AEleve);
    std::vector<uint32_t> LDisponibilites;
    for (uint32_t p : {a, b}) {
      if (p == 0) continue;
      const uint32_t d =
          B->XiDisponibiliteRencontre()->TrouverDisponibilite(ASession, GR_Responsable, p);
      // The check for a number already listed covers a pupil whose two legal ranks lead to the
      // same availability, which must not be deleted twice.
      if (d != 0 && !Contient(LDisponibilites, d) &&
          !B->RequetesRencontres()->ResponsableARencontresPourAutresEnfants(p, AEleve, ASession))
        LDisponibilites.push_back(d);
    }
    if (!LDisponibilites.empty())
      ServiceRequis<IServiceDisponibiliteRencontre>(B)->SupprimerTableau(LDisponibilites,
                                                                         OOT_AnnulerSiErreur);
    if (const std::vector<uint32_t> l = B->XiRencontre()->ListerParEleveEtSession(AEleve, ASession);
        !l.empty())
      Service(B)->SupprimerTableau(l, OOT_AnnulerSiErreur);
  }

  // The automatic meetings whose teacher no longer teaches the pupil over
  // the session's weeks (head teachers and grading-service teachers count).
  void SupprimerRencontresHorsEquipe(uint32_t ASession) {
    // A copy of the session, since its settings are read again for each pupil after meetings have
    // been deleted.
    const TypeSessionRencontre s = B->XiSessionRencontre()->Article(ASession);
    TypeStatutsCours LStatuts;
    TypeCausesAnnulationCours LAnnulations;
    TInternesServiceRencontre::DeterminerStatutsCoursEtAnnulationsPrisEnCompte(
        s.AvecCoursExceptionnels, LStatuts, LAnnulations);
    const TypeDomaine LSemaines = B->RequetesRencontres()->DomaineDeLaSession(ASession);
    TXiRencontre* t = B->XiRencontre();
    std::set<uint32_t> LEleves;
    // The pupils are gathered in a set first, so that each one's teaching team is worked out once,
    // however many meetings he has.
    for (uint32_t q : t->ListerParSession(ASession)) LEleves.insert(t->Article(q).NumeroEleve);
    for (uint32_t e : LEleves) {
      const TypeEnsembleCardinal LEquipe =
          B->RequetesEquipePedagogique()->EnsembleEquipePedagogiqueDeLEleve(
              e, LSemaines, 0, LAnnulations, LStatuts, nullptr,
              s.AvecCoursGAEV ? TypeModeGAEV::mgTous : TypeModeGAEV::mgSansGAEV, false, true, true);
      for (uint32_t q : t->ListerParEleveEtSession(e, ASession)) {
        const TypeRencontre& m = t->Article(q);
        // A meeting created by hand stays, even with a teacher outside the team. The service's
        // deletion clears the relations of the others.
        if (!m.CreationManuelle && !LEquipe.Contains(m.NumeroProfesseur)) Service(B)->Supprimer(q);
      }
    }
  }

  IPtr<IServiceRelationRencontreResponsable> Relations() const {
    return ServiceRequis<IServiceRelationRencontreResponsable>(B);
  }
  void VerifierEleveEtSession(uint32_t AEleve, uint32_t ASession) const {
    TCustomXi::VerifierArticleExiste(B->XiEleve(), AEleve, false);
    TCustomXi::VerifierArticleExiste(B->XiSessionRencontre(), ASession, false);
  }
  // The first and second legal parents (0: none).
  std::pair<uint32_t, uint32_t> ParentsLegaux(uint32_t AEleve) const {
    TXiRelationEleveResponsable* t = B->XiRelationEleveResponsable();
    return {t->GetResponsableLegal(AEleve, 1), t->GetResponsableLegal(AEleve, 2)};
  }
  // Two legal parents, and one meeting of the session holds more than one.
  bool ParentsReunis(uint32_t AEleve, uint32_t ASession, uint32_t A, uint32_t AB) const {
    if (A == 0 || AB == 0) return false;
    for (uint32_t q : B->XiRencontre()->ListerParEleveEtSession(AEleve, ASession))
      if (B->XiRelationRencontreResponsable()->ListerParRencontre(q).size() > 1) return true;
    return false;
  }
  // The old parent's relation goes to the new one (dropped when he is there
  // already); a place impossible for him unplaces the meeting.
  void RemplacerResponsableDeRencontre(uint32_t q, uint32_t AAncien, uint32_t ANouveau) {
    // Replaces one parent by another in a single meeting. A meeting the old parent does not attend
    // is left unchanged.
    TXiRelationRencontreResponsable* t = B->XiRelationRencontreResponsable();
    const uint32_t r = t->TrouverRelation(q, AAncien);
    // Equal parents must stop here: the test below would find the new parent already present and
    // delete his only relation.
    if (r == 0 || AAncien == ANouveau) return;
    // Changing the relation would put the same parent in the meeting twice, so the old relation is
    // dropped instead. The new parent was already at this place, which needs no further check.
    if (t->ResponsableDeRencontre(q, ANouveau)) {
      Relations()->Supprimer(r);
      return;
    }
    Relations()->ModifierResponsable(r, ANouveau);
    if (Evaluateur().PlaceRencontreImpossiblePourResponsable(q, ANouveau)) Deposer(B, q);
  }

  // Placer, the window given (nil: the session's stored one).
  bool PlacerDans(uint32_t n, TypeEtatCours AEtat, uint32_t APlace, uint32_t ADuree,
                  const TypeOptionsPoseRencontre& AOptions, const TFenetre* AFenetre) {
    // The changes of place and length end here, in this order: fill in the length, accept a
    // request that changes nothing, test the window, test that state and place agree, apply the
    // lock rules, clear the way, then write. A refusal returns false before this meeting's record
    // is touched.
    TypeRencontre R;
    B->XiRencontre()->LireExistant(n, R);
    if (ADuree == 0) ADuree = R.Duree;
    // Comes before the window test, so a meeting left outside its session's window can still be
    // confirmed as it stands.
    if (AEtat == R.Etat && APlace == R.Place && ADuree == R.Duree) return true;
    const bool LEtaitPlace = EstPlace(R.Etat), LSeraPlace = EstPlace(AEtat);
    // A request to unplace carries no minute to test, so it is not refused because of the window.
    if (APlace != KPlaceRencontreNonPlacee) {
      // RecalerPlaceApresModifDebutSession passes the window to come, because the stored session
      // still gives the old one.
      const TFenetre f = AFenetre ? *AFenetre
                                  : FenetreDe(B->XiSessionRencontre()
                                                  ->GetArticleExistant(R.NumeroSessionRencontre)
                                                  ->Enregistrement);
      if (!f.Contient(APlace, ADuree)) return false;
    }
    // A state that is not placed must go with no place, both in the request and in the stored
    // record. Asking for APoser at 600 is refused.
    if ((!LSeraPlace && APlace != KPlaceRencontreNonPlacee) ||
        (!LEtaitPlace && R.Place != KPlaceRencontreNonPlacee))
      return false;
    // A placed meeting needs a place of the day.
    if (LSeraPlace && APlace >= KPlaceRencontreNonPlacee) return false;
    // Done before the outcome is known, so it happens on a refusal too. A request that only locks
    // or unlocks the meeting does not reach the evaluator.
    if (LEtaitPlace != LSeraPlace || APlace != R.Place) Evaluateur().InvaliderSaufRencontre(n);
    bool LResultat;
    // No room has to be made here: the meeting is unplaced after the call, or only its lock
    // changes. The one refusal is unplacing a locked meeting without cRencontreDeposerVerrous.
    if (!LSeraPlace || (LEtaitPlace && APlace == R.Place && ADuree == R.Duree)) {
      LResultat = !(LEtaitPlace && !LSeraPlace && R.Etat == TypeEtatCours::Impose &&
                    !AOptions.Contient(cRencontreDeposerVerrous));
    } else if (LEtaitPlace && R.Etat == TypeEtatCours::Impose &&
               !AOptions.Contient(cRencontreDeplacerVerrous)) {
      // A locked meeting counts as moved when its length changes as well. Locked at 600 for 15
      // minutes and asked for 20 at the same place, it is refused unless cRencontreDeplacerVerrous
      // is given.
      LResultat = false;
    } else {
      // Here cRencontreDeposerVerrous has its second use: it allows locked meetings in the way to
      // be pushed out.
      LResultat = FairePlace(n, APlace, ADuree, AOptions.Contient(cRencontreDeposerVerrous));
    }
    if (!LResultat) return false;
    // Read again after the way has been cleared, so the three fields are set on the record as it
    // is now stored.
    B->XiRencontre()->LireExistant(n, R);
    R.Place = APlace;
    R.Duree = ADuree;
    R.Etat = AEtat;
    B->XiRencontre()->Modifier(n, R);
    return true;
  }

  // Writes the state directly, without PlacerDans: place and length stay the same, so neither the
  // window nor the neighbours need checking. Unknown numbers and meetings in another state are
  // skipped.
  void ChangerVerrou(std::span<const uint32_t> ARencontres, TypeEtatCours ADe,
                     TypeEtatCours AVers) {
    for (uint32_t n : ARencontres) {
      const TypeRencontre* r = B->XiRencontre()->TrouverArticle(n);
      if (!r || r->Etat != ADe) continue;
      TypeRencontre m = *r;
      m.Etat = AVers;
      B->XiRencontre()->Modifier(n, m);
    }
  }

  // Common to both sides' validations, the member pointer choosing which. An unknown meeting is
  // passed over before the asker is checked, since that check reads the meeting's teacher.
  void Valider(uint32_t n, bool TypeRencontre::*AChamp, bool AValeur) {
    const TypeRencontre* r = B->XiRencontre()->TrouverArticle(n);
    if (!r) return;
    VerifierDemandeur(B, n);
    TypeRencontre m = *r;
    m.*AChamp = AValeur;
    B->XiRencontre()->Modifier(n, m);
  }

  // Runs the single form on each number, so the asker is checked meeting by meeting. The lambda
  // refers to this method's parameters and must finish before it returns.
  IPtr<IResultat> ValiderTableau(std::span<const uint32_t> ARencontres, bool TypeRencontre::*AChamp,
                                 bool AValeur, TypeOptionOperationTableau AOption) {
    return ExecuterSurTableauEnNiveaux(B, CreerResultatModificationTableauPartielle(0),
                                       B->XiRencontre(), ARencontres, AOption,
                                       [&](uint32_t n) { Valider(n, AChamp, AValeur); });
  }

  // Not owned: the base is used here but not freed, and must outlive this object.
  TBaseXiSco* B;
  std::unique_ptr<TEvaluateurRencontre> FEvaluateur;
};

}  // namespace service_rencontre

// Joins the two halves of the service: the operations listed here run on the frame, with the hooks
// above where one is given, and the methods of TMethodesRencontre serve the rest. Methods and
// parameters are named by text, so a name changed in the interface has to be changed here and in
// the hooks that read it.
const TDeclarationService& DeclarationServiceRencontreDirect() {
  using enum TypeOperationDeclaree;
  using enum TypeControleLien;
  using namespace service_rencontre;
  // For operations whose whole work is done by the hook, with the default check turned off. An
  // array operation can share the hook of the single one, because the hook works on the one
  // meeting in a.Numero.
  auto Remplacee = [](const char16_t* AMethode, THookDeclare AHook, bool ATableau = false) {
    return TOperationDeclaree{.Methode = AMethode,
                              .Genre = Modification,
                              .Tableau = ATableau,
                              .ControlerParDefaut = false,
                              .Remplacer = std::move(AHook)};
  };
  // For plain setters: no hook is given, so the write is left to the frame.
  auto Champ = [](const char16_t* AMethode) {
    return TOperationDeclaree{
        .Methode = AMethode, .Genre = Modification, .ControlerParDefaut = false};
  };
  // Tells the frame which table a parameter's number belongs to. Aucun is the default, so a link
  // that must refuse an unknown number has to say so: Existant for a required record,
  // ZeroOuExistant where 0 means none.
  auto Lien = [](const char16_t* AMethode, const char16_t* AParametre,
                 TXiClientServeur_* (*ATable)(TBaseXiSco*), TypeControleLien AControle = Aucun) {
    return TLienDeclare{
        .Methode = AMethode, .Parametre = AParametre, .Table = ATable, .Controle = AControle};
  };
  // Built once, on the first call, and then returned by reference. The helper lambdas above are
  // used only while it is being built.
  static const TDeclarationService d{
      .Nom = u"TServiceRencontreDirect",
      .Interface = IServiceRencontreDirect::IID,
      .Table = &Rencontres,
      .Operations =
          {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
           {.Methode = u"Creer", .Genre = Creation, .Avant = &AvantCreation},
           Remplacee(u"Dupliquer", &Dupliquer),
           Remplacee(u"ModifierMatiere", &ModifierMatiere),
           Remplacee(u"ModifierMatiereTableau", &ModifierMatiere, true),
           Remplacee(u"ModifierVoeuEleveEtValidation", ModifierVoeuEtValidation(true, false)),
           Remplacee(u"ModifierVoeuEleve", ModifierVoeu(&TypeRencontre::VoeuEleve, u"AVoeuEleve")),
           Remplacee(u"ModifierVoeuEleveEtValidationTableau", ModifierVoeuEtValidation(true, true),
                     true),
           Remplacee(u"ModifierVoeuProfesseurEtValidation", ModifierVoeuEtValidation(false, false)),
           Remplacee(u"ModifierVoeuProfesseur",
                     ModifierVoeu(&TypeRencontre::VoeuProfesseur, u"AVoeuProfesseur")),
           Remplacee(u"ModifierVoeuProfesseurEtValidationTableau",
                     ModifierVoeuEtValidation(false, true), true),
           Champ(u"ModifierEstIndispensable"),
           Champ(u"ModifierCreationManuelle"),
           Remplacee(u"ModifierMatiereUtilisateur", &ModifierMatiereUtilisateur),
           Remplacee(u"ModifierMatiereUtilisateurTableau", &ModifierMatiereUtilisateur, true),
           {.Methode = u"ModifierMatieresUtilisateur",
            .Genre = Modification,
            .Remplacer = &ModifierMatieresUtilisateur},
           {.Methode = u"ModifierMatieresUtilisateurTableau",
            .Genre = Modification,
            .Tableau = true,
            .Remplacer = &ModifierMatieresUtilisateur},
           {.Methode = u"Supprimer",
            .Genre = Suppression,
            .ControlerParDefaut = false,
            .Avant = &AvantSuppression},
           {.Methode = u"SupprimerOuDetacherResponsable",
            .Genre = Suppression,
            .ControlerParDefaut = false,
            .Remplacer = &SupprimerOuDetacherResponsable},
           {.Methode = u"SupprimerTableau",
            .Genre = Suppression,
            .Tableau = true,
            .ControlerParDefaut = false,
            .Avant = &AvantSuppression},
           {.Methode = u"SupprimerOuDetacherResponsableTableau",
            .Genre = Suppression,
            .Tableau = true,
            .ControlerParDefaut = false,
            .Remplacer = &SupprimerOuDetacherResponsable}},
      .Liens =
          {Lien(u"Creer", u"ANumeroSessionRencontre", &Sessions, Existant),
           Lien(u"Creer", u"ANumeroEleve", &Eleves),
           Lien(u"Creer", u"ANumeroProfesseur", &Professeurs),
           Lien(u"ModifierMatiere", u"ANumeroMatiere", &Matieres, ZeroOuExistant),
           Lien(u"ModifierMatiereTableau", u"ANumeroMatiere", &Matieres, ZeroOuExistant),
           Lien(u"Verrouiller", u"ARencontres.Elements", &Rencontres),
           Lien(u"Deverrouiller", u"ARencontres.Elements", &Rencontres),
           Lien(u"ModifierDurees", u"ARencontres.Elements", &Rencontres),
           Lien(u"ModifierDurees", u"ARefusees.Elements", &Rencontres),
           Lien(u"Placer", u"ANumeroRencontre", &Rencontres),
           Lien(u"FairePlace", u"ANumeroRencontre", &Rencontres),
           Lien(u"ModifierVoeuEleveEtValidationTableau", u"ANumeroSessionRencontre", &Sessions),
           Lien(u"ModifierVoeuProfesseurEtValidationTableau", u"ANumeroSessionRencontre",
                &Sessions),
           Lien(u"ModifierValidationVoeuEleve", u"ANumeroRencontre", &Rencontres),
           Lien(u"ModifierValidationVoeuProf", u"ANumeroRencontre", &Rencontres),
           Lien(u"ModifierValidationVoeuEleveTableau", u"ATableauRencontres.Elements", &Rencontres),
           Lien(u"ModifierValidationVoeuProfTableau", u"ATableauRencontres.Elements", &Rencontres),
           Lien(u"ModifierMatiereUtilisateur", u"ANumeroMatiereUtilisateur", &Matieres),
           Lien(u"ModifierMatiereUtilisateurTableau", u"ANumeroMatiereUtilisateur", &Matieres),
           Lien(u"ModifierMatieresUtilisateur", u"AMatieresUtilisateurs.Elements", &Matieres),
           Lien(u"ModifierMatieresUtilisateur", u"AMatieresUtilisateursAConserver.Elements",
                &Matieres),
           Lien(u"ModifierMatieresUtilisateurTableau", u"AMatieresUtilisateur.Elements", &Matieres),
           Lien(u"ModifierMatieresUtilisateurTableau", u"AMatieresUtilisateursAConserver.Elements",
                &Matieres),
           Lien(u"RemplacerResponsableAVenirDEleve", u"ANumeroEleve", &Eleves),
           Lien(u"RemplacerResponsableAVenirDEleve", u"ANumeroAncienResponsable", &Responsables),
           Lien(u"RemplacerResponsableAVenirDEleve", u"ANumeroNouveauResponsable", &Responsables),
           Lien(u"MAJDElevePourSession", u"ANumeroEleve", &Eleves),
           Lien(u"MAJDElevePourSession", u"ANumeroSession", &Sessions),
           Lien(u"ActualiserDeClassePourSession", u"ANumeroClasse", &Classes),
           Lien(u"ActualiserDeClassePourSession", u"ANumeroSession", &Sessions),
           Lien(u"SeparerResponsablesDElevePourSession", u"ANumeroEleve", &Eleves),
           Lien(u"SeparerResponsablesDElevePourSession", u"ANumeroSession", &Sessions),
           Lien(u"ReunirResponsablesDElevePourSession", u"ANumeroEleve", &Eleves),
           Lien(u"ReunirResponsablesDElevePourSession", u"ANumeroSession", &Sessions),
           Lien(u"ActualiserDeSession", u"ANumeroSession", &Sessions),
           Lien(u"DepositionnerHorsSession", u"ANumeroSession", &Sessions),
           Lien(u"DepositionnerSession", u"ANumeroSession", &Sessions),
           Lien(u"RecalerPlaceApresModifDebutSession", u"ANumeroSession", &Sessions),
           Lien(u"SupprimerOuDetacherResponsable", u"ANumeroResponsable", &Responsables,
                ZeroOuExistant),
           Lien(u"SupprimerOuDetacherResponsableTableau", u"ANumeroResponsable", &Responsables,
                ZeroOuExistant),
           {.Methode = u"CreerSurModele",
            .Parametre = u"ARencontre",
            .Table = &Rencontres,
            .Enregistrement = true}},
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        // Each object made here is bound to the base it receives and builds its own evaluator when
        // it first needs one.
        return IPtr<IInterface>(Nouveau<TMethodesRencontre>(b));
      },
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceRencontreDirect);

}  // namespace tessaron
