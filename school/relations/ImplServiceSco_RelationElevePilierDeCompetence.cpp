// The service of the pupils' competence-pillar records: the anchor of their
// results and of the certificate record's language link. A creation gives
// the pupil a certificate record at the level (linked when the pillar is the
// language pillar "LVE-A2") or links an unlinked one; a deletion takes the
// record's results (a frozen one stays unless ADeverrouiller, and the
// still-referenced record then refuses), clears the links to it and, with
// the pupil's last record at the level, his certificate record. A pupil's
// records follow his class changes, and the language pillar's follow his
// language services and a subject's language mark (each pupil's services
// read once per call). Creations and deletions run in a level of their
// own. Main thread only.
#include <algorithm>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/grading/ServiceSco_InfosBrevetEleve.h"
#include "school/interfaces/grading/ServiceSco_RelationClassePilierDeCompetence.h"
#include "school/interfaces/grading/ServiceSco_RelationEleveCompetence.h"
#include "school/interfaces/grading/ServiceSco_RelationEleveElementPilier.h"
#include "school/interfaces/grading/ServiceSco_RelationElevePilierDeCompetence.h"
#include "school/interfaces/grading/ServiceSco_RelationEleveSousItem.h"
#include "school/model/grading/TableSco_Service.h"
#include "school/model/grading/TablesScoCompetences.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/queries/grading/RequetesCompetence.h"
#include "school/queries/life/RequetesEleve.h"
#include "school/queries/structure/RequetesGroupe.h"

namespace tessaron {

namespace relation_eleve_pilier {

using TRel = TypeRelationElevePilierDeCompetence;

// Keeps pupils' pillar records in step with their classes and language services, and keeps the
// certificate records in step with those pillar records. The frame runs the declared operations
// and calls SuivreInfosBrevet after a creation and SupprimerDependances before a deletion. The
// class's own methods work out which records are missing or obsolete, then create or delete them
// through the same service, so those two steps run for them as well. Class-pillar records supply
// the levels, and a per-call cache supplies each pupil's services for a pillar.
constexpr auto& Relations = TableSco<&TBaseXiSco::XiRelationElevePilierDeCompetence>;
constexpr auto& Eleves = TableSco<&TBaseXiSco::XiEleve>;
constexpr auto& Piliers = TableSco<&TBaseXiSco::XiPilierDeCompetence>;
constexpr auto& Paliers = TableSco<&TBaseXiSco::XiPalier>;
constexpr auto& Services = TableSco<&TBaseXiSco::XiService>;
constexpr auto& Niveaux = TableSco<&TBaseXiSco::XiNiveauDAcquisition>;
constexpr auto& Classes = TableSco<&TBaseXiSco::XiClasse>;
constexpr auto& Matieres = TableSco<&TBaseXiSco::XiMatiere>;

// The language pillar; 0 when the base has none.
uint32_t PilierLVE(TBaseXiSco* B) {
  // Searched by code at the time of the call, so callers must test for 0 before comparing pillars
  // or listing records with the result.
  return B->XiPilierDeCompetence()->ChercherParCode(u"LVE-A2");
}

// The certificate record of the pupil at the level follows a new record.
void SuivreInfosBrevet(TAppelDeclare& AAppel) {
  TBaseXiSco* B = AAppel.Base;
  const TRel& r = *static_cast<const TRel*>(AAppel.Enregistrement);
  const uint32_t LLVE = PilierLVE(B);
  // The test on 0 matters: without it, a base lacking the language pillar would treat a record
  // whose pillar is 0 as a language record.
  const bool LEstLVE = LLVE != 0 && r.NumeroPilierDeCompetence == LLVE;
  IPtr<IServiceInfosBrevetEleve> s = ServiceRequis<IServiceInfosBrevetEleve>(B);
  // The certificate record is found by pupil and level, not by pillar, so all the pupil's pillar
  // records at one level share it.
  const uint32_t i = B->XiInfosBrevetEleve()->ChercherInfos(r.NumeroEleve, r.NumeroPalier);
  if (i == 0) {
    uint32_t LCree = 0;
    // The link is set at creation, which is possible because this step runs after the pillar
    // record has its number. Another pillar passes 0 and leaves the certificate record unlinked.
    s->Creer(r.NumeroEleve, r.NumeroPalier, LEstLVE ? AAppel.Numero : 0, LCree);
    return;
  }
  // A link already set is kept: if the certificate record points to record 12, a second language
  // record 15 at the same level does not replace it.
  if (LEstLVE && B->XiInfosBrevetEleve()->Article(i).NumeroRelationElevePilier == 0)
    s->ModifierRelationElevePilier(i, AAppel.Numero);
}

// What hangs on a record goes before it.
void SupprimerDependances(TAppelDeclare& AAppel) {
  TBaseXiSco* B = AAppel.Base;
  const uint32_t n = AAppel.Numero;
  // The pupil and level are copied while the row still exists; they are needed at the end to find
  // the certificate record.
  const TRel r = B->XiRelationElevePilierDeCompetence()->Article(n);
  // The caller's unlocking choice is passed to the competence and sub-item deletions; the
  // pillar-element deletion takes no such choice.
  const bool LDeverrouiller = Parametre<bool>(AAppel, u"ADeverrouiller");
  // An empty list makes no service call. The three result deletions use OOT_AnnulerSiErreur,
  // unlike the cleanup after a pupil leaves his class, which goes on past errors.
  if (auto l = B->XiRelationEleveElementPilier()->ListerRelationsDeLaRelationElevePilier(n);
      !l.empty())
    ServiceRequis<IServiceRelationEleveElementPilier>(B)->SupprimerTableau(l, OOT_AnnulerSiErreur);
  if (auto l = B->XiRelationEleveCompetence()->ListerRelationsDeLaRelationElevePilier(n);
      !l.empty())
    ServiceRequis<IServiceRelationEleveCompetence>(B)->SupprimerTableau(l, LDeverrouiller,
                                                                        OOT_AnnulerSiErreur);
  if (auto l = B->XiRelationEleveSousItem()->ListerRelationsDeLaRelationElevePilier(n); !l.empty())
    ServiceRequis<IServiceRelationEleveSousItem>(B)->SupprimerTableau(l, LDeverrouiller,
                                                                      OOT_AnnulerSiErreur);
  IPtr<IServiceInfosBrevetEleve> s = ServiceRequis<IServiceInfosBrevetEleve>(B);
  // Links are cleared before the row goes, since a certificate record still naming it would count
  // as a reference to it.
  for (uint32_t i : B->XiInfosBrevetEleve()->ListerInfosDeLaRelationElevePilier(n))
    s->ModifierRelationElevePilier(i, 0);
  // The row being deleted is still in the table here, so the pupil's last record shows up as a
  // list of one, not as an empty list.
  const std::vector<uint32_t> LAuPalier =
      B->XiRelationElevePilierDeCompetence()->ListerRelationsDeLEleveSurPalier(r.NumeroEleve,
                                                                               r.NumeroPalier);
  // With n = 12, the list {12} removes the certificate record, while {12, 15} keeps it for record
  // 15. A missing certificate record, number 0, is passed over.
  if (LAuPalier.size() == 1 && LAuPalier.front() == n)
    if (const uint32_t i = B->XiInfosBrevetEleve()->ChercherInfos(r.NumeroEleve, r.NumeroPalier))
      s->Supprimer(i);
}

// Implements the methods that no declared operation covers. It holds no records itself: the cache
// of services is a local of each public method or helper that needs it.
class TPropresRelationElevePilier : public TObjetInterfacable,
                                    public TNonApplicable_IServiceRelationElevePilierDeCompetence {
 public:
  TS_CLASSE(TPropresRelationElevePilier, TObjetInterfacable)
  TS_INTERFACES(IServiceRelationElevePilierDeCompetence)
  explicit TPropresRelationElevePilier(TBaseXiSco* ABase) : TObjetInterfacable(true), B(ABase) {}

  // Three cases: no new class removes the pupil's records, no old class gives him those of the new
  // one, and a real change compares the two classes. The class-pillar table is also written in the
  // last case, not just the pupil's records.
  void ModifierLesCompetencesDEleveNumeroSuiteAChangmentClasse(uint32_t AEleve, uint32_t ANouvelle,
                                                               uint32_t AAncienne) override {
    TServicesLVE LServices(B);
    if (ANouvelle == 0) {
      const std::vector<uint32_t> l = Relations()->ListerRelationsDeLEleve(AEleve);
      // The pupil has left without a new class, so locked results go too (true), and one failing
      // record does not hold back the others.
      if (!l.empty()) Service()->SupprimerTableau(l, true, OOT_ContinuerSiErreur);
      return;
    }
    TXiRelationClassePilierDeCompetence* k = B->XiRelationClassePilierDeCompetence();
    if (AAncienne == 0) {
      // With no old class there is nothing to compare or clean up; existing records are kept
      // because CreerManquantes adds just the absent ones.
      for (uint32_t x : k->ListerRelationsDeLaClasse(ANouvelle)) {
        const TypeRelationClassePilierDeCompetence c = k->Article(x);
        CreerManquantes(AEleve, c.NumeroPilierDeCompetence, c.NumeroPalier, LServices);
      }
      return;
    }
    // Pairs are (level, pillar), in that order. Sets make the comparison independent of the order
    // and number of the underlying records.
    const std::set<std::pair<uint32_t, uint32_t>> LAnciennes = Paires(AAncienne),
                                                  LNouvelles = Paires(ANouvelle);
    IPtr<IServiceRelationClassePilierDeCompetence> sc =
        ServiceRequis<IServiceRelationClassePilierDeCompetence>(B);
    // A pair the new class lacks is added to the new class itself. With old {(1,10), (1,11)} and
    // new {(1,11), (2,20)}, the new class gains (1,10).
    for (const auto& [LPalier, LPilier] : LAnciennes)
      if (!LNouvelles.contains({LPalier, LPilier})) {
        uint32_t LCree = 0;
        sc->Creer(ANouvelle, LPilier, LPalier, LCree);
      }
    std::set<std::pair<uint32_t, uint32_t>> LADonner;
    // Pairs found in the new class alone are given to the pupil: in the same example that is
    // (2,20). The shared pair (1,11) needs nothing, as far as this step goes.
    for (const auto& p : LNouvelles)
      if (!LAnciennes.contains(p)) LADonner.insert(p);
    const uint32_t LLVE = PilierLVE(B);
    const std::vector<uint32_t> LLangueAncienne =
        LLVE ? k->ListerRelationsDeLaClasseSurPilier(AAncienne, LLVE) : std::vector<uint32_t>{};
    // The old class's language pairs are added even when both classes have them, because a
    // language record is tied to a service and the pupil's services may differ after the change.
    // The set absorbs a pair already present.
    for (uint32_t x : LLangueAncienne) {
      const TypeRelationClassePilierDeCompetence c = k->Article(x);
      LADonner.insert({c.NumeroPalier, c.NumeroPilierDeCompetence});
    }
    // One record per service is sought for each pair, so a pair for which the pupil has no service
    // creates nothing.
    for (const auto& [LPalier, LPilier] : LADonner)
      CreerManquantes(AEleve, LPilier, LPalier, LServices);
    // Without a language pillar in the old class, no search is made for records tied to services
    // the pupil no longer has.
    if (LLangueAncienne.empty()) return;
    const std::vector<uint32_t> LDeLAnnee = ServicesDeLAnnee(AEleve);
    std::vector<uint32_t> LObsoletes;
    // A record is obsolete when it names a service outside the pupil's present list. With services
    // {4, 9}, a record on 6 goes, while one on 9 or on service 0 stays. The numbers are gathered
    // first and deleted together afterwards.
    for (uint32_t x : Relations()->ListerRelationsDeLEleveSurPilier(AEleve, LLVE)) {
      const uint32_t s = Relations()->Article(x).NumeroService;
      if (s != 0 && !std::binary_search(LDeLAnnee.begin(), LDeLAnnee.end(), s))
        LObsoletes.push_back(x);
    }
    if (!LObsoletes.empty()) Service()->SupprimerTableau(LObsoletes, true, OOT_AnnulerSiErreur);
  }

  // Starts from the pupil's language services and climbs to the classes behind each one; the
  // levels come from those classes' language records. A pupil without such a service gets nothing.
  void AjouterLVE(uint32_t AEleve) override {
    const uint32_t LLVE = PilierLVE(B);
    if (LLVE == 0) return;
    TServicesLVE LServices(B);
    for (uint32_t s : LServices.De(LLVE, AEleve)) {
      const TypeService* v = B->XiService()->TrouverArticle(s);
      if (!v) continue;
      std::vector<uint32_t> LClasses;
      // A service belongs either to a class directly or, when its class is 0, to a group, whose
      // classes are then all examined.
      if (v->NumeroClasse != 0)
        LClasses.push_back(v->NumeroClasse);
      else
        B->RequetesGroupe()->ClassesDuGroupe(v->NumeroGroupe, LClasses);
      for (uint32_t k : LClasses)
        for (uint32_t x :
             B->XiRelationClassePilierDeCompetence()->ListerRelationsDeLaClasseSurPilier(k, LLVE)) {
          const uint32_t p = B->XiRelationClassePilierDeCompetence()->Article(x).NumeroPalier;
          // The record is created for this service s, so two language services at the same level
          // give two records. Classes of one group sharing a level do not duplicate it, thanks to
          // the existence check.
          if (p != 0) CreerSiManquante(AEleve, LLVE, p, s);
        }
    }
  }

  // Acts on a change of the mark alone; equal old and new values return before any table is
  // searched.
  void AjouterLVESurChangementStickerLVE(uint32_t AMatiere, bool AAncienne,
                                         bool ANouvelle) override {
    const uint32_t LLVE = PilierLVE(B);
    if (LLVE == 0 || AAncienne == ANouvelle) return;
    if (ANouvelle)
      DevenirLangue(AMatiere, LLVE);
    else
      CesserDEtreLangue(AMatiere, LLVE);
  }

 private:
  // The pupils' services for a pillar, each pupil's read once per call.
  class TServicesLVE {
   public:
    explicit TServicesLVE(TBaseXiSco* ABase) : B(ABase) {}
    const std::vector<uint32_t>& De(uint32_t APilier, uint32_t AEleve) {
      // try_emplace leaves an empty entry on the first request, filled just below. An empty result
      // is cached too, so a pupil without services is not searched again.
      auto [i, LNouveau] = FParEleve.try_emplace({APilier, AEleve});
      if (LNouveau)
        i->second = B->RequetesCompetenceEleve()->ListerServicesDuPilierPourEleve(APilier, AEleve);
      // The reference stays valid while other pupils are added, because std::map does not move its
      // elements. It ends with the cache object.
      return i->second;
    }

   private:
    TBaseXiSco* B;
    std::map<std::pair<uint32_t, uint32_t>, std::vector<uint32_t>> FParEleve;
  };

  TXiRelationElevePilierDeCompetence* Relations() const {
    return B->XiRelationElevePilierDeCompetence();
  }
  IPtr<IServiceRelationElevePilierDeCompetence> Service() const {
    return ServiceRequis<IServiceRelationElevePilierDeCompetence>(B);
  }
  // A record is identified by pupil, pillar, level and service together; the same pillar and level
  // on another service counts as missing. This check is what lets callers repeat a request without
  // making doubles.
  void CreerSiManquante(uint32_t AEleve, uint32_t APilier, uint32_t APalier, uint32_t AService) {
    if (Relations()->ChercherRelation(AEleve, APilier, APalier, AService) != 0) return;
    uint32_t LCree = 0;
    Service()->Creer(AEleve, APilier, APalier, AService, LCree);
  }
  void CreerManquantes(uint32_t AEleve, uint32_t APilier, uint32_t APalier, TServicesLVE& s) {
    // Nothing is created for an empty service list: this path does not make a record on service 0.
    for (uint32_t v : s.De(APilier, AEleve)) CreerSiManquante(AEleve, APilier, APalier, v);
  }
  // The (level, pillar) pairs of the class's class-pillar records that a
  // level-pillar record carries.
  std::set<std::pair<uint32_t, uint32_t>> Paires(uint32_t AClasse) {
    std::set<std::pair<uint32_t, uint32_t>> r;
    TXiRelationPalierPilierDeCompetence* pp = B->XiRelationPalierPilierDeCompetence();
    for (uint32_t x : B->RequetesCompetence()->ListerPaliersPiliersDeLaClasse(AClasse)) {
      const TypeRelationPalierPilierDeCompetence v = pp->Article(x);
      r.insert({v.NumeroPalier, v.NumeroPilierDeCompetence});
    }
    return r;
  }
  // The pupil's grading services of the school year, sorted.
  std::vector<uint32_t> ServicesDeLAnnee(uint32_t AEleve) {
    // The list is read anew here rather than from the cache, and sorted because the caller uses
    // binary_search, which gives wrong answers on unsorted data.
    std::vector<uint32_t> r =
        B->RequetesCompetenceEleve()->ListerServicesDuPilierPourEleve(PilierLVE(B), AEleve);
    std::sort(r.begin(), r.end());
    return r;
  }
  std::vector<uint32_t> ElevesDeLAnnee(uint32_t AClasse) {
    std::vector<uint32_t> r;
    // The bounds are the first and last dates of the school year, so the pupils are taken over
    // that whole span and not at the current day alone.
    B->RequetesEleve()->ElevesDeClasse(AClasse, false, B->ParametresAnnee()->GetPremiereDate(),
                                       B->ParametresAnnee()->GetDerniereDate(), r);
    return r;
  }
  // Goes from the subject's services to their classes, then to the language levels of those
  // classes and their pupils. Creation covers the pupils' services for the language pillar, as
  // listed by the query, not just the services that led to the class.
  void DevenirLangue(uint32_t AMatiere, uint32_t LLVE) {
    std::set<uint32_t> LClasses;
    // Services with class 0 are left out, and the set keeps a class taught by several services
    // from being treated several times.
    for (uint32_t s : B->XiService()->ListerServicesDeMatiere(AMatiere))
      if (const uint32_t k = B->XiService()->GetNumeroClasse(s)) LClasses.insert(k);
    // Shared by all classes and levels below, so a pupil met at two levels has his services read
    // once.
    TServicesLVE LServices(B);
    TXiRelationClassePilierDeCompetence* kp = B->XiRelationClassePilierDeCompetence();
    for (uint32_t k : LClasses)
      for (uint32_t x : kp->ListerRelationsDeLaClasseSurPilier(k, LLVE)) {
        const uint32_t p = kp->Article(x).NumeroPalier;
        if (p == 0) continue;
        for (uint32_t e : ElevesDeLAnnee(k))
          for (uint32_t v : LServices.De(LLVE, e)) CreerSiManquante(e, LLVE, p, v);
      }
  }
  // One record that is filled in or referenced is enough to hold the service back; a service with
  // no records is not in use.
  bool EnUsage(uint32_t AService) {
    for (uint32_t x : Relations()->ListerRelationsDuService(AService))
      if (Relations()->EstRenseignee(x) || Relations()->EstReference(x)) return true;
    return false;
  }
  // A group's service qualifies through its classes' services of the
  // subject, visited in order until one does not.
  bool GroupeQualifie(uint32_t AGroupe, uint32_t AMatiere) {
    // Starting from false means a group without classes, or without a matching service in its
    // first class, does not qualify.
    bool LQualifie = false;
    std::vector<uint32_t> LClasses;
    B->RequetesGroupe()->ClassesDuGroupe(AGroupe, LClasses);
    for (uint32_t k : LClasses) {
      for (uint32_t s : B->XiService()->ListerServicesDeClasseEtGroupe(k, AGroupe)) {
        const TypeService* v = B->XiService()->TrouverArticle(s);
        // Other kinds of service and other subjects are skipped without changing the answer
        // reached so far.
        if (!v || v->GenreService != GS_Matiere || v->NumeroMatiere != AMatiere) continue;
        LQualifie = !EnUsage(s);
        if (!LQualifie) break;
      }
      if (!LQualifie) break;
    }
    return LQualifie;
  }
  void CesserDEtreLangue(uint32_t AMatiere, uint32_t LLVE) {
    std::set<uint32_t> LRetenus;
    for (uint32_t s : B->XiService()->ListerServicesDeMatiere(AMatiere)) {
      const TypeService* v = B->XiService()->TrouverArticle(s);
      // Just services with a class that carries the language pillar are considered; a vanished
      // service or one of class 0 is passed over before its records are looked at.
      if (!v || v->NumeroClasse == 0 ||
          B->XiRelationClassePilierDeCompetence()
              ->ListerRelationsDeLaClasseSurPilier(v->NumeroClasse, LLVE)
              .empty())
        continue;
      if (EnUsage(s)) continue;
      // A service without a group qualifies on its own. One with a group needs the group's other
      // services of the subject to be unused too, as far as GroupeQualifie visits them.
      if (v->NumeroGroupe == 0 || GroupeQualifie(v->NumeroGroupe, AMatiere)) LRetenus.insert(s);
    }
    // Records are gathered from all retained services before a single deletion, so the table is
    // not changed while it is being listed. EnUsage is also answered on the untouched state.
    std::vector<uint32_t> LRangees;
    for (uint32_t s : LRetenus) {
      const std::vector<uint32_t> l = Relations()->ListerRelationsDuService(s);
      LRangees.insert(LRangees.end(), l.begin(), l.end());
    }
    if (!LRangees.empty()) Service()->SupprimerTableau(LRangees, true, OOT_ContinuerSiErreur);
  }

  TBaseXiSco* B;
};

IPtr<IInterface> Propres(TBaseXiSco* ABase) {
  return IPtr<IInterface>(Nouveau<TPropresRelationElevePilier>(ABase));
}

}  // namespace relation_eleve_pilier

const TDeclarationService& DeclarationServiceRelationElevePilierDeCompetence() {
  using enum TypeOperationDeclaree;
  using enum TypeControleLien;
  using namespace relation_eleve_pilier;
  // Creer has the certificate step while CreerSurModele has none, so a creation from a model
  // leaves the certificate record alone. Both deletions share the same preparation. A service
  // number of 0 is accepted by Creer and ModifierService, but Creer's pupil, pillar and level must
  // exist.
  static const TDeclarationService d{
      .Nom = u"TServiceRelationElevePilierDeCompetence",
      .Interface = IServiceRelationElevePilierDeCompetence::IID,
      .Table = &Relations,
      .Operations = {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
                     {.Methode = u"Creer", .Genre = Creation, .Apres = &SuivreInfosBrevet},
                     {.Methode = u"ModifierService",
                      .Genre = Modification,
                      .Champ = u"NumeroService",
                      .ControlerParDefaut = false},
                     {.Methode = u"ModifierNiveauDAcquisition",
                      .Genre = Modification,
                      .Champ = u"NumeroNiveauDAcquisition"},
                     {.Methode = u"ModifierNiveauDAcquisitionTableau",
                      .Genre = Modification,
                      .Champ = u"NumeroNiveauDAcquisition",
                      .Tableau = true},
                     {.Methode = u"ModifierObservation",
                      .Genre = Modification,
                      .ControlerParDefaut = false},
                     {.Methode = u"ModifierDate", .Genre = Modification},
                     {.Methode = u"ModifierDateTableau",
                      .Genre = Modification,
                      .Champ = u"Date",
                      .Tableau = true},
                     {.Methode = u"Supprimer",
                      .Genre = Suppression,
                      .ControlerParDefaut = false,
                      .Avant = &SupprimerDependances},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .ControlerParDefaut = false,
                      .Avant = &SupprimerDependances}},
      .Liens = {{u"Creer", u"ANumeroEleve", &Eleves, Existant},
                {u"Creer", u"ANumeroPilierDeCompetence", &Piliers, Existant},
                {u"Creer", u"ANumeroPalier", &Paliers, Existant},
                {u"Creer", u"ANumeroService", &Services, ZeroOuExistant},
                {u"ModifierService", u"ANumeroService", &Services, ZeroOuExistant},
                {u"ModifierNiveauDAcquisition", u"ANumeroNiveauDAcquisition", &Niveaux},
                {u"ModifierNiveauDAcquisitionTableau", u"ANumeroNiveauDAcquisition", &Niveaux},
                {u"ModifierLesCompetencesDEleveNumeroSuiteAChangmentClasse", u"ANumeroEleve",
                 &Eleves},
                {u"ModifierLesCompetencesDEleveNumeroSuiteAChangmentClasse",
                 u"ANumeroNouvelleClasse", &Classes},
                {u"ModifierLesCompetencesDEleveNumeroSuiteAChangmentClasse",
                 u"ANumeroAncienneClasse", &Classes},
                {u"AjouterLVE", u"ANumeroEleve", &Eleves},
                {u"AjouterLVESurChangementStickerLVE", u"ANumeroMatiere", &Matieres}},
      .MethodesPropres = &Propres,
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceRelationElevePilierDeCompetence);

}  // namespace tessaron
