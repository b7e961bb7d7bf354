// The calendar periods service of a base (IServicePeriodeCalendrier): the
// creations (a period given a calendar is tied there to the empty
// alternation), the setters, the deletion (its relations go, the annual
// alternations left without weeks get the whole year back), the cutting of
// a calendar into trimesters, semesters or weeks (PeriodeCalendrierDecoupage.h
// computes the cut; the steps here look up the alternation, period and
// relation before creating, so a re-cut creates nothing), and the alternation
// a period follows in every calendar holding it. Alternations, relations and
// courses change through their services. Every operation that writes several
// records runs in a level of its own: a failure leaves the tables as they
// were. Main thread only.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "database/NetResultat.h"
#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "database/XiCS.h"
#include "foundation/noyau/Format.h"
#include "foundation/systeme/TraceSimple.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/life/ServiceSco_SessionRencontre.h"
#include "school/interfaces/structure/ServiceSco_Alternance.h"
#include "school/interfaces/structure/ServiceSco_Calendrier.h"
#include "school/interfaces/structure/ServiceSco_Classe.h"
#include "school/interfaces/structure/ServiceSco_JourFerie.h"
#include "school/interfaces/structure/ServiceSco_PeriodeCalendrier.h"
#include "school/interfaces/structure/ServiceSco_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "school/interfaces/timetable/ServiceSco_Cours.h"
#include "school/model/life/TablesScoRencontres.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/settings/ParametresSelonPays.h"
#include "school/model/structure/TableSco_Alternance.h"
#include "school/model/structure/TableSco_Calendrier.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_PeriodeCalendrier.h"
#include "school/model/structure/TableSco_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/queries/core/RequetesDomaines.h"
#include "school/structure/PeriodeCalendrierDecoupage.h"
#include "school/structure/UtilitaireAnneeScolaire.h"
#include "service/base/ServiceBase.h"
#include "valeurs/Calendrier.h"

namespace tessaron {

namespace service_periode_calendrier {

TS_RESOURCESTRING(RS_LibelleCloneAnneeComplete, u"KIV ");
TS_RESOURCESTRING(RS_AbreviationCloneAnneeComplete, u"E");
TS_RESOURCESTRING(RS_PeriodeNonDuplicable,
                  u"Période non duplicable: sans doute conflit de nom non résolu");
TS_RESOURCESTRING(
    RS_CodesDeRenommageEpuises,
    u"Aucun code libre pour renommer l'alternance %s : les 22 lettres de renommage sont prises");
TS_RESOURCESTRING(RS_RefusCreationPeriode, u"Refus de création de période");
TS_RESOURCESTRING(RS_RefusCreationAlternance, u"Refus de création d'alternance");
TS_RESOURCESTRING(RS_CoursRefuseAlternance, u"Alternance de période refusée au cours %d");
TS_RESOURCESTRING(
    RS_ForcerModifierDomaineUnCalendrier,
    u"On ne peut forcer une modif de domaine que sur une période ayant exactement 1 calendrier");

constexpr const char16_t* KTracePeriodes = u"PeriodesCalendrier";
constexpr int KEssaisForces = 5;
// RemplacerCalendrier's initial calendar standing for every course's.
constexpr uint32_t KTousLesCalendriers = 0xFFFFFFFF;  // the label, then one to four "_" before it

TypeDomaine ToutesSemaines() {
  return TypeDomaine::DepuisValeur(TypeDomaine::Masque);
}

constexpr auto& Periodes = TableSco<&TBaseXiSco::XiPeriodeCalendrier>;
constexpr auto& Calendriers = TableSco<&TBaseXiSco::XiCalendrier>;
constexpr auto& Alternances = TableSco<&TBaseXiSco::XiAlternance>;

IPtr<IServiceRelationAlternancePeriodeCalendrierCalendrier> Relations(TBaseXiSco* B) {
  return ServiceRequis<IServiceRelationAlternancePeriodeCalendrierCalendrier>(B);
}

uint32_t AlternanceVide(TBaseXiSco* B) {
  return B->XiAlternance()->GetNumeroStd(OCA_Vide);
}

// Ties a new period to the empty alternation in the calendar it is made for.
void LierAuCalendrier(TAppelDeclare& AAppel) {
  const uint32_t LCalendrier =
      *static_cast<const uint32_t*>(AAppel.Parametre(u"ANumeroCalendrier"));
  if (!LCalendrier) return;
  uint32_t LRelation = 0;
  Relations(AAppel.Base)
      ->Creer(OCRAPCC_Pre_AltVidePeriode, AlternanceVide(AAppel.Base), AAppel.Numero, LCalendrier,
              LRelation);
}

// Course re-assignment: the normal courses of calendar C over exactly the
// weeks D that follow O are given N over the whole year. A course the course
// service refuses keeps its alternation; each refused one is traced.
void ReaffecterCours(TBaseXiSco* B, uint32_t C, const TypeDomaine& D, uint32_t N, uint32_t O) {
  TXiCours* t = B->XiCours();
  std::vector<uint32_t> LCours;
  for (uint32_t n : t->ListerCoursNormaux()) {
    const TypeCours& c = t->Article(n);
    if (c.NumeroCalendrier == C && c.DomainePotentiel == D && c.NumeroAlternance == O)
      LCours.push_back(n);
  }
  if (LCours.empty()) return;
  const TypeRefusMultiple LRefus =
      ServiceRequis<IServiceCours>(B)->ModifierAlternance(LCours, ToutesSemaines(), N);
  for (const TypeRefusUnCode& r : LRefus)
    for (int32_t i : r.IndicesRefuses)
      if (i >= 0 && size_t(i) < LCours.size())
        TTraceSimple::Tracer(KTracePeriodes,
                             Format(RS_CoursRefuseAlternance, {int64_t(LCours[size_t(i)])}), 1);
}

bool EstCodeAnnuel(UStringView ACode) {
  return ACode == Charger(RS_CodeAlternanceH) || ACode == Charger(RS_CodeAlternanceQ) ||
         ACode == Charger(RS_CodeAlternanceQ1) || ACode == Charger(RS_CodeAlternanceQ2);
}

TypeChoixFrequencePlace ChoixDuCode(UStringView ACode) {
  if (ACode == Charger(RS_CodeAlternanceQ)) return CChoixFrequenceQZ;
  if (ACode == Charger(RS_CodeAlternanceQ1)) return CChoixFrequenceQZ1;
  if (ACode == Charger(RS_CodeAlternanceQ2)) return CChoixFrequenceQZ2;
  return CChoixFrequenceH;
}

// An annual alternation left without weeks gets the whole year back, its
// frequency choice and its relations to the whole-year period, without
// calendar and in every calendar.
void RestaurerAlternanceAnnuelle(TBaseXiSco* B, uint32_t A) {
  TXiAlternance* t = B->XiAlternance();
  if (!t->ArticleExiste(A)) return;
  const TypeAlternance a = t->Article(A);
  if (!a.DomaineAlternance.EstVide() || !EstCodeAnnuel(a.Code)) return;
  TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
  IPtr<IServiceAlternance> s = ServiceRequis<IServiceAlternance>(B);
  s->ModifierDomaineAlternance(A, ToutesSemaines());
  s->ModifierChoixFrequence(A, ChoixDuCode(a.Code));
  const uint32_t LAnnee = B->XiPeriodeCalendrier()->NumeroAnneeComplete();
  std::vector<uint32_t> LCalendriers{0};
  for (uint32_t k = 1; uint32_t c = B->XiCalendrier()->GetNumeroALaPosition(k); ++k)
    LCalendriers.push_back(c);
  TXiRelationAlternancePeriodeCalendrierCalendrier* r =
      B->XiRelationAlternancePeriodeCalendrierCalendrier();
  for (uint32_t c : LCalendriers) {
    if (r->ChercherRelationParAlternancePeriodeCalendrier(A, LAnnee, c)) continue;
    uint32_t n = 0;
    Relations(B)->Creer(OCRAPCC_Expl_AltAnnuellesPeAnnuelle, A, LAnnee, c, n);
  }
  LPortee.Valider();
}

// Frequency re-attachment: the automatic courses of the empty alternation
// over the whole year whose frequency matches the predefined alternation's
// choice follow it.
void RattacherCoursDeFrequence(TBaseXiSco* B, uint32_t A) {
  TXiAlternance* t = B->XiAlternance();
  if (!t->ArticleExiste(A) || !t->EstPredefinie(A)) return;
  const TypeChoixFrequencePlace LChoix = t->Article(A).ChoixFrequence;
  const TypeGenrePeriode LPeriode = LChoix == CChoixFrequenceQZ1   ? TypeGenrePeriode::SemaineA
                                    : LChoix == CChoixFrequenceQZ2 ? TypeGenrePeriode::SemaineB
                                    : LChoix == CChoixFrequenceQZ  ? TypeGenrePeriode::SemaineQ
                                                                   : TypeGenrePeriode::SemaineAB;
  const uint32_t E = AlternanceVide(B);
  std::vector<uint32_t> LCours;
  for (uint32_t n : B->XiCours()->ListerCoursNormaux()) {
    const TypeCours& c = B->XiCours()->Article(n);
    if (c.NumeroAlternance == E && c.DomainePotentiel == ToutesSemaines() &&
        c.AlternanceAutomatique && c.Periode == LPeriode)
      LCours.push_back(n);
  }
  if (!LCours.empty())
    ServiceRequis<IServiceCours>(B)->ModifierAlternance(LCours, ToutesSemaines(), A);
}

// Before a deletion: the meeting sessions of the period move to the
// whole-year period, the period's relations go, and the annual alternations
// they leave without weeks are restored.
void LibererPeriode(TAppelDeclare& AAppel) {
  TBaseXiSco* B = AAppel.Base;
  const std::vector<uint32_t> LSessions =
      ArticlesDontChampVaut(B->XiSessionRencontre(), u"NumeroPeriodeCalendrier", AAppel.Numero);
  if (!LSessions.empty())
    ServiceRequis<IServiceSessionRencontre>(B)->ModifierPeriodeCalendrierTableau(
        LSessions, B->XiPeriodeCalendrier()->NumeroAnneeComplete(), OOT_AnnulerSiErreur);
  TXiRelationAlternancePeriodeCalendrierCalendrier* r =
      B->XiRelationAlternancePeriodeCalendrierCalendrier();
  const std::vector<uint32_t> LRelations = r->ListerRelationsDePeriode(AAppel.Numero);
  if (LRelations.empty()) return;
  std::set<uint32_t> LAlternances;
  for (uint32_t n : LRelations) LAlternances.insert(r->Article(n).NumeroAlternance);
  Relations(B)->SupprimerTableau(LRelations, OOT_AnnulerSiErreur);
  for (uint32_t a : LAlternances) RestaurerAlternanceAnnuelle(B, a);
}

// One element of the colour update's array: the scalar operation with the
// call's values.
void ActualiserCouleurElement(TAppelDeclare& AAppel) {
  const auto Entier = [&](UStringView ANom) {
    return *static_cast<const int32_t*>(AAppel.Parametre(ANom));
  };
  ServiceRequis<IServicePeriodeCalendrier>(AAppel.Base)
      ->ActualiserCouleurSurModificationCouleurFrequence(
          AAppel.Numero, *static_cast<const TypeDomaine*>(AAppel.Parametre(u"ADomaineFrequence")),
          Entier(u"AAncienneCouleur"), Entier(u"ANouvelleCouleur"));
}

// The label prefixed by ACompte underscores.
UString Prefixe(const UString& ALibelle, int ACompte) {
  return UString(size_t(ACompte), u'_') + ALibelle;
}

// AFaire(label) with the label, then one to four "_" before it, while it
// fails on a label and weeks already used; the fifth failure goes up.
template <class F>
void EssayerAvecPrefixes(const UString& ALibelle, F&& AFaire) {
  for (int k = 0;; ++k) {
    try {
      AFaire(Prefixe(ALibelle, k));
      return;
    } catch (const EOperationImpossibleCS&) {
      if (k + 1 >= KEssaisForces) throw;
    } catch (const EResultat&) {
      if (k + 1 >= KEssaisForces) throw;
    }
  }
}

class TMethodesPeriodeCalendrier : public TObjetInterfacable,
                                   public TNonApplicable_IServicePeriodeCalendrier {
 public:
  TS_CLASSE(TMethodesPeriodeCalendrier, TObjetInterfacable)
  TS_INTERFACES(IServicePeriodeCalendrier)
  explicit TMethodesPeriodeCalendrier(TBaseXiSco* ABase) : TObjetInterfacable(true), B(ABase) {}

  void ForcerCreerSurModele(TypePeriodeCalendrier& AModele, uint32_t ANumeroCalendrier,
                            uint32_t& ANumeroCree) override {
    ANumeroCree = 0;
    const UString LLibelle = AModele.Libelle;
    EssayerAvecPrefixes(LLibelle, [&](const UString& l) {
      TypePeriodeCalendrier m = AModele;
      m.Libelle = l;
      Moi()->CreerSurModele(m, ANumeroCalendrier, ANumeroCree);
    });
  }

  void CreerCloneAnneeComplete(uint32_t ANumeroCalendrier, int32_t ACouleur,
                               uint32_t& ANumeroCree) override {
    TypePeriodeCalendrier p;
    B->XiPeriodeCalendrier()->ValeursParDefaut(p);
    p.OrigineCreation = OCPC_Utilisateur;
    p.Libelle = p.LibelleRacine = Charger(RS_LibelleCloneAnneeComplete);
    p.Abreviation = Charger(RS_AbreviationCloneAnneeComplete);
    const uint32_t LSemaines = B->ParametresAnnee()->GetNumeroDerniereSemaine();
    p.DomainePeriode =
        SemainesJusqua(LSemaines > 51 ? KDerniereSemaineDomaine : int32_t(LSemaines));
    p.Couleur = ACouleur;
    p.EstCloturee = false;
    Moi()->ForcerCreerSurModele(p, ANumeroCalendrier, ANumeroCree);
  }

  void ForcerModifierDomaine(uint32_t P, const TypeDomaine& ADomaine) override {
    TServiceBase::ControlerArticleModifiable(B->XiPeriodeCalendrier(), P);
    std::vector<uint32_t> LCalendriers =
        B->XiRelationAlternancePeriodeCalendrierCalendrier()->CalendriersDeLaPeriode(P);
    std::erase(LCalendriers, 0u);
    if (LCalendriers.size() > 1)
      throw EArgumentInvalide(Charger(RS_ForcerModifierDomaineUnCalendrier));
    const UString LLibelle = B->XiPeriodeCalendrier()->Article(P).Libelle;
    EssayerAvecPrefixes(LLibelle, [&](const UString& l) {
      TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
      Moi()->ModifierLibelle(P, l);
      Moi()->ModifierDomaine(P, ADomaine);
      LPortee.Valider();
    });
  }

  void ModifierAlternance(uint32_t P, uint32_t A) override {
    TServiceBase::ControlerArticleModifiable(B->XiPeriodeCalendrier(), P);
    TXiRelationAlternancePeriodeCalendrierCalendrier* r =
        B->XiRelationAlternancePeriodeCalendrierCalendrier();
    TXiAlternance* t = B->XiAlternance();
    const TypeDomaine D = B->XiPeriodeCalendrier()->Article(P).DomainePeriode;
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    const uint32_t E = AlternanceVide(B);
    for (uint32_t C : r->CalendriersDeLaPeriode(P)) {
      if (!C) continue;
      const uint32_t Q = r->AlternanceDePeriodeDansCalendrier(P, C);
      if (Q == A) continue;
      if (Q != KAucuneAlternanceUnique) {
        const uint32_t LRelation = r->ChercherRelationParAlternancePeriodeCalendrier(Q, P, C);
        if (LRelation && r->DomaineDesPeriodesDeLAlternance(Q) == D)
          Relations(B)->SupprimerTableau(std::vector<uint32_t>{LRelation}, OOT_AnnulerSiErreur);
        RestaurerAlternanceAnnuelle(B, Q);
        RattacherCoursDeFrequence(B, Q);
      }
      if (A != E && t->ArticleExiste(A)) DonnerAlternance(P, C, A, D);
      if (Q != KAucuneAlternanceUnique) ReaffecterCours(B, C, D, A, Q);
    }
    LPortee.Valider();
  }

  void CreerPourCalendrier(const TypeModeleCalendrier& AModele, uint32_t ANumeroCalendrier,
                           TDateTime APremiereDate, TDateTime ADerniereDate,
                           std::span<const TypeDomaine> ADomainesFrequences) override {
    CalerDatesSurSemaines(APremiereDate, ADerniereDate,
                          int32_t(B->ParametresGrille()->GetPremierJourSemaine()));
    TCustomXi::VerifierArticleExiste(B->XiCalendrier(), ANumeroCalendrier, true);
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    const int32_t G = TMethodesCalendrier::NumeroSemaine(ADerniereDate, APremiereDate);
    switch (AModele) {
      case TypeModeleCalendrier::Trimestriel:
        CouperEnTrimestres(ANumeroCalendrier, G);
        break;
      case TypeModeleCalendrier::Semestriel:
        for (const TypePeriodeDecoupee& p : DecouperEnSemestres(Parametres(G)))
          EcrirePeriodeDecoupee(p, ANumeroCalendrier, OCRAPCC_Expl_Semestrielles);
        break;
      case TypeModeleCalendrier::Hebdomadaire: {
        TypeDomaine f[3];
        for (size_t k = 0; k < 3 && k < ADomainesFrequences.size(); ++k)
          f[k] = ADomainesFrequences[k];
        TParametresAnnee* a = B->ParametresAnnee();
        for (const TypePeriodeDecoupee& p : DecouperEnSemaines(
                 G, f[0], f[1], f[2], a->GetCouleurFrequence(TypeFrequencePlace::QZ1),
                 a->GetCouleurFrequence(TypeFrequencePlace::QZ2)))
          EcrirePeriodeDecoupee(p, ANumeroCalendrier, OCRAPCC_Expl_Hebdo);
        break;
      }
      case TypeModeleCalendrier::Personnalise:
        break;
      case TypeModeleCalendrier::PourTestAuto:
        CreerCalendrierTest(ANumeroCalendrier, APremiereDate, ADerniereDate);
        break;
    }
    LPortee.Valider();
  }

  // One week of the weekly calendar refreshed after the frequencies or the
  // holidays changed: what is still automatic in its label, abbreviation and
  // colour follows the week, and so does its automatic alternation.
  void MettreAJourHebdoSelonFrequence(uint32_t P) override {
    TXiPeriodeCalendrier* tp = B->XiPeriodeCalendrier();
    TServiceBase::ControlerArticleModifiable(tp, P);
    const uint32_t W = B->XiCalendrier()->GetCalendrierDuModele(TypeModeleCalendrier::Hebdomadaire);
    if (!W) {
      IPtr<IResultat> LRefus = Nouveau<TResultatBaseModificationImpossible>();
      LRefus->CreerException()->Relancer();
    }
    TXiRelationAlternancePeriodeCalendrierCalendrier* r =
        B->XiRelationAlternancePeriodeCalendrierCalendrier();
    const TypePeriodeCalendrier p = tp->Article(P);
    if (!r->ExisteRelationPeriodeCalendrier(P, W) || p.DomainePeriode.NombreSemaines() != 1) return;
    const int32_t q = int32_t(p.DomainePeriode.PremiereSemaine());
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    TParametresAnnee* y = B->ParametresAnnee();
    const TColor LQZ1 = y->GetCouleurFrequence(TypeFrequencePlace::QZ1);
    const TColor LQZ2 = y->GetCouleurFrequence(TypeFrequencePlace::QZ2);
    const UString LNombre = U(std::to_string(q));
    const UString LFeriee = Charger(RS_LibelleSemaineFeriee) + u" " + LNombre;
    const UString LOuvree = Charger(RS_LibelleSemaine) + u" " + LNombre;
    const UString LF = Charger(RS_PrefixeSemaineFeriee);
    const bool LLibelleAuto = p.Libelle == LFeriee || p.Libelle == LOuvree;
    const bool LAbreviationAuto = p.Abreviation == LF || p.Abreviation == LNombre;
    const bool LCouleurAuto =
        p.Couleur == CCouleurSemaineSansFrequence || p.Couleur == LQZ1 || p.Couleur == LQZ2;
    const bool LFerie = B->RequetesDomaines()->DomaineSemainesChomees().Contient(q);
    UString LLibelle, LAbreviation, LCode;
    TColor LCouleur = CCouleurSemaineSansFrequence;
    uint32_t LNumerateur = 0;
    if (LFerie) {
      LLibelle = LFeriee;
      LAbreviation = LF;
      LCode = LF + LNombre;
    } else {
      if (y->GetDomaineFrequence(TypeFrequencePlace::QZ1).Contient(q))
        LCouleur = LQZ1;
      else if (y->GetDomaineFrequence(TypeFrequencePlace::QZ2).Contient(q))
        LCouleur = LQZ2;
      LLibelle = LOuvree;
      LAbreviation = LCode = LNombre;
      LNumerateur = 1;
    }
    IPtr<IServicePeriodeCalendrier> s = Moi();
    if (LLibelleAuto && p.Libelle != LLibelle) s->ModifierLibelle(P, LLibelle);
    if (LAbreviationAuto && (p.Abreviation != LAbreviation || p.LibelleRacine != LAbreviation)) {
      s->ModifierAbreviation(P, LAbreviation);
      s->ModifierLibelleRacine(P, LAbreviation);
    }
    if (LCouleurAuto && p.Couleur != LCouleur) s->ModifierCouleur(P, LCouleur);
    const uint32_t Q = r->AlternanceDePeriodeDansCalendrier(P, W);
    TXiAlternance* ta = B->XiAlternance();
    if (Q == KAucuneAlternanceUnique || !ta->ArticleExiste(Q)) {
      LPortee.Valider();
      return;
    }
    const TypeAlternance a = ta->Article(Q);
    if (!((a.Numerateur == 1 && a.Code == LNombre) ||
          (a.Numerateur == 0 && a.Code == LF + LNombre))) {
      LPortee.Valider();
      return;
    }
    IPtr<IServiceAlternance> sa = ServiceRequis<IServiceAlternance>(B);
    if (const uint32_t X = ta->ChercherParCode(LCode)) {
      const bool LLibre = r->ListerRelationsDAlternance(X).empty() ||
                          (r->NbRelationsDAlternanceEtCalendrier(X, W) == 0 &&
                           ta->Article(X).DomaineAlternance == p.DomainePeriode);
      if (LLibre) {
        sa->ModifierChoixFrequence(X, CChoixFrequenceH);
        s->ModifierAlternance(P, X);
      } else if (Q != X) {
        s->ModifierAlternance(P, AlternanceVide(B));
      }
    } else if (LNumerateur != a.Numerateur) {
      if (r->ListerRelationsDAlternance(Q).size() == 1) {
        sa->ModifierCode(Q, LCode);
        sa->ModifierNumerateur(Q, LNumerateur);
        sa->ModifierDomaineAlternance(Q, p.DomainePeriode);
      } else {
        s->ModifierAlternance(P, AlternanceVide(B));
      }
    }
    LPortee.Valider();
  }

  // The period's weeks go from O to D; each of its alternations that no
  // longer fits leaves the period (when the paired calendar has it) or takes
  // the new weeks in place of the old.
  void ModifierDomaineAvecModificationAlternances(uint32_t P, const TypeDomaine& D) override {
    TXiPeriodeCalendrier* tp = B->XiPeriodeCalendrier();
    TServiceBase::ControlerArticleModifiable(tp, P);
    TXiRelationAlternancePeriodeCalendrierCalendrier* r =
        B->XiRelationAlternancePeriodeCalendrierCalendrier();
    TXiAlternance* ta = B->XiAlternance();
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    const uint32_t E = AlternanceVide(B);
    const TypeDomaine O = tp->Article(P).DomainePeriode;
    Moi()->ModifierDomaine(P, D);
    for (uint32_t R : r->ListerRelationsDePeriode(P)) {
      if (!r->ArticleExiste(R)) continue;
      const TypeRelationAlternancePeriodeCalendrierCalendrier x = r->Article(R);
      const uint32_t A = x.NumeroAlternance, C = x.NumeroCalendrier;
      if (A == E || !ta->ArticleExiste(A)) continue;
      const TypeDomaine DA = ta->Article(A).DomaineAlternance;
      // A's coverage in C before the change: P counted with its old weeks.
      TypeDomaine U;
      for (uint32_t n : r->ListerRelationsDAlternanceEtCalendrier(A, C)) {
        const uint32_t LPeriode = r->Article(n).NumeroPeriodeCalendrier;
        if (LPeriode == P)
          U = U + O;
        else if (tp->ArticleExiste(LPeriode))
          U = U + tp->Article(LPeriode).DomainePeriode;
      }
      if (AlternanceCompatible(O, D, U)) continue;
      if (C && B->XiCalendrier()->ArticleExiste(C)) {
        // Taken as written: the calendar at position (Rang and 1) + 1.
        const uint32_t K =
            B->XiCalendrier()->GetNumeroALaPosition((B->XiCalendrier()->GetRang(C) & 1u) + 1);
        if (K && r->NbRelationsDAlternanceEtCalendrier(A, K) > 0) {
          Relations(B)->Supprimer(R);
          ReaffecterCours(B, C, DA, E, A);
          continue;
        }
      }
      ServiceRequis<IServiceAlternance>(B)->ModifierDomaineAlternance(A, (DA - O) + D);
    }
    LPortee.Valider();
  }

  // The period stays in the reference calendar alone: a copy under a free
  // label (L_1, L_1_2, ...) takes its rows of every other calendar.
  void DetacherDesAutresCalendriers(uint32_t P, uint32_t ARef) override {
    TXiPeriodeCalendrier* tp = B->XiPeriodeCalendrier();
    TServiceBase::ControlerArticleModifiable(tp, P);
    TCustomXi::VerifierArticleExiste(B->XiCalendrier(), ARef, false);
    TXiRelationAlternancePeriodeCalendrierCalendrier* r =
        B->XiRelationAlternancePeriodeCalendrierCalendrier();
    std::vector<uint32_t> LAutres = r->CalendriersDeLaPeriode(P);
    if (std::find(LAutres.begin(), LAutres.end(), ARef) == LAutres.end()) return;
    std::erase_if(LAutres, [&](uint32_t c) { return c == 0 || c == ARef; });
    if (LAutres.empty()) return;
    TypePeriodeCalendrier p = tp->Article(P);
    UString LLibelle = p.Libelle;
    // Each try appends to the previous one; each taken one is another
    // period's, so the loop ends.
    for (int32_t k = 1; tp->ChercherParDomaineEtLibelle(p.DomainePeriode, LLibelle); ++k)
      LLibelle += u"_" + U(std::to_string(k));
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    p.Libelle = LLibelle;
    uint32_t LCopie = 0;
    Moi()->CreerSurModele(p, 0, LCopie);
    for (uint32_t C : LAutres)
      Relations(B)->ModifierPeriodeCalendrierTableau(r->ListerRelationsDePeriodeEtCalendrier(P, C),
                                                     LCopie, OOT_AnnulerSiErreur);
    LPortee.Valider();
  }

  // A user copy of the period takes its place in the calendar.
  void Dupliquer(uint32_t ASource, uint32_t ACalendrier, bool AGarderDansCalendrier,
                 uint32_t& ACree) override {
    ACree = 0;
    TCustomXi::VerifierArticleExiste(B->XiPeriodeCalendrier(), ASource, false);
    TCustomXi::VerifierArticleExiste(B->XiCalendrier(), ACalendrier, false);
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    TypePeriodeCalendrier p = B->XiPeriodeCalendrier()->Article(ASource);
    p.OrigineCreation = OCPC_Utilisateur;
    uint32_t LCopie = 0;
    Moi()->ForcerCreerSurModele(p, ACalendrier, LCopie);
    if (!LCopie) throw EOperationNonApplicable(Charger(RS_PeriodeNonDuplicable));
    Relations(B)->RemplacerPeriodeCalendrierDuCalendrierParPeriodeCalendrier(
        ASource, ACalendrier, LCopie, AGarderDansCalendrier);
    LPortee.Valider();
    ACree = LCopie;
  }

  // The dates of the current year moved (the year's parameters hold the new
  // ones): the weekly calendar is cut again, the other periods and the
  // alternations shifted, and a calendar left with fewer than 3 periods
  // keeps the whole-year period alone.
  void MettreAJourSurModificationAnneeScolaireEnCours(TDateTime S0,
                                                      TDateTime AAncienneDerniereDate) override {
    TParametresAnnee* y = B->ParametresAnnee();
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    const int32_t LDecalage = TMethodesCalendrier::NumeroSemaine(y->GetPremiereDate(), S0) - 1;
    const int32_t LDerniere = TMethodesCalendrier::NumeroSemaine(y->GetDerniereDate(), S0);
    const int32_t LAncienNombre = TMethodesCalendrier::NumeroSemaine(AAncienneDerniereDate, S0);
    const TUtilitaireAnneeScolaire u(true, LAncienNombre, LDecalage, LDerniere);
    const uint32_t W = CalendrierHebdomadaire();
    if (W) {
      const std::vector<TypeDomaine> f{y->GetDomaineFrequence(TypeFrequencePlace::H),
                                       y->GetDomaineFrequence(TypeFrequencePlace::QZ1),
                                       y->GetDomaineFrequence(TypeFrequencePlace::QZ2)};
      ServiceRequis<IServiceCalendrier>(B)->ReinitialiserDeModele(
          TypeModeleCalendrier::Hebdomadaire, y->GetDateDebutPremiereSemaine(),
          y->GetDateFinDerniereSemaine(), f);
    }
    if (B->XiPeriodeCalendrier()->NbArticles() > 1) {
      for (uint32_t P : B->XiPeriodeCalendrier()->GetNumerosArticles()) DecalerPeriode(P, u, W);
      for (uint32_t A : B->XiAlternance()->GetNumerosArticles()) DecalerAlternance(A, u, W);
    }
    for (uint32_t C : CalendriersParRang()) DetacherSiMoinsDeTroisPeriodes(C);
    LPortee.Valider();
  }

  // A new school year: with the periods kept, the weekly calendar is cut
  // again between the new dates and the other periods cut or extended to the
  // new week count; without, every calendar goes and the classes and courses
  // lose theirs.
  void MettreAJourSurChangementAnneeScolaire(
      bool AConserverLesPeriodes, int32_t ANombreSemaines, int32_t AAncienNombreSemaines,
      TDateTime ANouvellePremiereDate, TDateTime ANouvelleDerniereDate,
      const std::vector<TypeDomaine>& ADomainesFrequences) override {
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    const uint32_t W = CalendrierHebdomadaire();
    if (AConserverLesPeriodes) {
      if (W) {
        CalerDatesSurSemaines(ANouvellePremiereDate, ANouvelleDerniereDate,
                              int32_t(B->ParametresGrille()->GetPremierJourSemaine()));
        ServiceRequis<IServiceCalendrier>(B)->ReinitialiserDeModele(
            TypeModeleCalendrier::Hebdomadaire, ANouvellePremiereDate, ANouvelleDerniereDate,
            ADomainesFrequences);
      }
      if (B->XiPeriodeCalendrier()->NbArticles() > 1)
        for (uint32_t P : B->XiPeriodeCalendrier()->GetNumerosArticles())
          CouperPourAnnee(P, ANombreSemaines, AAncienNombreSemaines, W);
      for (uint32_t C : CalendriersParRang())
        if (C != W) DetacherSiMoinsDeTroisPeriodes(C);
    } else {
      // The classes lose the calendar before it goes, so that nothing refers to it.
      for (uint32_t C : CalendriersParRang()) {
        const std::vector<uint32_t> LClasses =
            ArticlesDontChampVaut(B->XiClasse(), u"NumeroCalendrierPreferentiel", C);
        if (!LClasses.empty())
          ServiceRequis<IServiceClasse>(B)->ModifierCalendrierPreferentielTableau(
              LClasses, 0, OOT_AnnulerSiErreur);
        ServiceRequis<IServiceCalendrier>(B)->Supprimer(C);
      }
      TXiCours* t = B->XiCours();
      const std::vector<uint32_t> LCours = t->ListerCoursNormaux();
      if (std::any_of(LCours.begin(), LCours.end(),
                      [&](uint32_t n) { return t->Article(n).NumeroCalendrier != 0; }))
        ServiceRequis<IServiceCours>(B)->RemplacerCalendrier(KTousLesCalendriers, 0);
    }
    LPortee.Valider();
  }

  void ActualiserCouleurSurModificationCouleurFrequence(uint32_t P,
                                                        const TypeDomaine& ADomaineFrequence,
                                                        int32_t AAncienneCouleur,
                                                        int32_t ANouvelleCouleur) override {
    TServiceBase::ControlerArticleModifiable(B->XiPeriodeCalendrier(), P);
    const TypePeriodeCalendrier& p = B->XiPeriodeCalendrier()->Article(P);
    if (p.DomainePeriode <= ADomaineFrequence && p.Couleur == AAncienneCouleur)
      Moi()->ModifierCouleur(P, ANouvelleCouleur);
  }

 private:
  IPtr<IServicePeriodeCalendrier> Moi() const {
    return ServiceRequis<IServicePeriodeCalendrier>(B);
  }

  TypeParametresDecoupage Parametres(int32_t G) const {
    TypeParametresSelonPays LPays;
    ValeursParDefautSelonPays(LPays);
    TypeParametresDecoupage p;
    p.DerniereSemaine = G;
    p.SemainesOuvrees = SemainesJusqua(G) - B->RequetesDomaines()->DomaineSemainesChomees();
    p.NombreSemaines = B->ParametresAnnee()->GetNombreSemaines();
    p.NbSemainesT1 = LPays.NbSemainesT1;
    p.NbSemainesT2 = LPays.NbSemainesT2;
    p.NbSemainesS1 = LPays.NbSemainesS1;
    return p;
  }

  uint32_t CalendrierHebdomadaire() const {
    return B->XiCalendrier()->GetCalendrierDuModele(TypeModeleCalendrier::Hebdomadaire);
  }

  std::vector<uint32_t> CalendriersParRang() const {
    std::vector<uint32_t> r;
    for (uint32_t k = 1; uint32_t c = B->XiCalendrier()->GetNumeroALaPosition(k); ++k)
      r.push_back(c);
    return r;
  }

  // The calendars of the period, "no calendar" left out.
  std::vector<uint32_t> CalendriersDe(uint32_t P) const {
    std::vector<uint32_t> r =
        B->XiRelationAlternancePeriodeCalendrierCalendrier()->CalendriersDeLaPeriode(P);
    std::erase(r, 0u);
    return r;
  }

  // Whether the period's weeks follow the year: not the whole-year period,
  // nor one outside any calendar or in the weekly calendar alone; one shared
  // with the weekly calendar leaves the others and stays as it is.
  bool SuitLAnnee(uint32_t P, uint32_t W) {
    if (P == B->XiPeriodeCalendrier()->NumeroAnneeComplete()) return false;
    const std::vector<uint32_t> LCalendriers = CalendriersDe(P);
    if (LCalendriers.empty()) return false;
    if (LCalendriers.size() == 1) return LCalendriers[0] != W;
    if (W && std::find(LCalendriers.begin(), LCalendriers.end(), W) != LCalendriers.end()) {
      Moi()->DetacherDesAutresCalendriers(P, W);
      return false;
    }
    return true;
  }

  void DecalerPeriode(uint32_t P, const TUtilitaireAnneeScolaire& u, uint32_t W) {
    if (!B->XiPeriodeCalendrier()->ArticleExiste(P) || !SuitLAnnee(P, W)) return;
    TypeDomaine d = B->XiPeriodeCalendrier()->Article(P).DomainePeriode;
    if (u.DecalerDomaineSiPossible(d, false, false))
      Moi()->ModifierDomaine(P, d);
    else
      Moi()->Supprimer(P);
  }

  // An alternation of the weekly calendar leaves the others and keeps its
  // weeks; any other one that covers part of the year is shifted.
  void DecalerAlternance(uint32_t A, const TUtilitaireAnneeScolaire& u, uint32_t W) {
    TXiAlternance* ta = B->XiAlternance();
    if (!ta->ArticleExiste(A)) return;
    TypeDomaine d = ta->Article(A).DomaineAlternance;
    if (d.EstVide() || d == ToutesSemaines()) return;
    TXiRelationAlternancePeriodeCalendrierCalendrier* r =
        B->XiRelationAlternancePeriodeCalendrierCalendrier();
    if (W && r->NbRelationsDAlternanceEtCalendrier(A, W) > 0) {
      std::vector<uint32_t> LAutres;
      for (uint32_t n : r->ListerRelationsDAlternance(A)) {
        const uint32_t c = r->Article(n).NumeroCalendrier;
        if (c && c != W) LAutres.push_back(n);
      }
      if (!LAutres.empty()) Relations(B)->SupprimerTableau(LAutres, OOT_AnnulerSiErreur);
      return;
    }
    if (u.DecalerDomaineSiPossible(d, false, false))
      ServiceRequis<IServiceAlternance>(B)->ModifierDomaineAlternance(A, d);
  }

  // A calendar of fewer than 3 periods (the whole-year one counted) keeps
  // the whole-year period alone.
  void DetacherSiMoinsDeTroisPeriodes(uint32_t C) {
    TXiRelationAlternancePeriodeCalendrierCalendrier* r =
        B->XiRelationAlternancePeriodeCalendrierCalendrier();
    if (r->NbPeriodesDuCalendrier(C, 2) >= 3) return;
    for (uint32_t P : r->PeriodesDuCalendrier(C, 1))
      Relations(B)->DetacherPeriodeCalendrierDuCalendrier(P, C);
  }

  // The year cut of a period for a new week count NS (AS before): deleted
  // when it starts after NS, else reopened, cut at NS, and extended to NS
  // when it ended on the old last week.
  void CouperPourAnnee(uint32_t P, int32_t NS, int32_t AS, uint32_t W) {
    TXiPeriodeCalendrier* tp = B->XiPeriodeCalendrier();
    if (!tp->ArticleExiste(P) || P == tp->NumeroAnneeComplete()) return;
    const std::vector<uint32_t> LCalendriers = CalendriersDe(P);
    if (LCalendriers.size() == 1 && B->XiCalendrier()->Article(LCalendriers[0]).ModeleCalendrier ==
                                        TypeModeleCalendrier::Hebdomadaire)
      return;
    if (!SuitLAnnee(P, W)) return;
    const TypeDomaine O = tp->Article(P).DomainePeriode;
    if (O.EstVide()) return;
    const int32_t f = int32_t(O.PremiereSemaine()), l = int32_t(O.DerniereSemaine());
    if (NS < f) {
      Moi()->Supprimer(P);
      return;
    }
    Moi()->ModifierEstCloturee(P, false);
    TypeDomaine d = O;
    if (NS < l) d = d * SemainesJusqua(NS);
    if (l == AS && NS > l) d = d + (SemainesJusqua(NS) - SemainesJusqua(l));
    if (!(d == O)) Moi()->ModifierDomaineAvecModificationAlternances(P, d);
  }

  // The automatic test calendar: the year's holidays become weeks 14 to 23,
  // then its six periods, two of them with an alternation of their own.
  void CreerCalendrierTest(uint32_t C, TDateTime APremiereDate, TDateTime ADerniereDate) {
    const int32_t j = int32_t(B->ParametresGrille()->GetPremierJourSemaine());
    const std::vector<TypeIntervalDateTime> LRetrait{{APremiereDate, ADerniereDate}};
    const std::vector<TypeIntervalDateTime> LAjout{
        {TMethodesCalendrier::Date(14, j, APremiereDate),
         TMethodesCalendrier::Date(23, j, APremiereDate)}};
    bool LDeposes = false;
    ServiceRequis<IServiceJourFerie>(B)->ModifierLesDatesFeriees(LRetrait, LAjout, true, true,
                                                                 false, false, {}, LDeposes);
    const std::vector<TypeSpecPeriode> LSpecs = SpecsCalendrierTest();
    const std::vector<TypeDomaine> LDomaines =
        DomainesDesSpecs(LSpecs, int32_t(B->ParametresAnnee()->GetNumeroDerniereSemaine()));
    for (size_t i = 0; i < LSpecs.size(); ++i) {
      const TypeSpecPeriode& e = LSpecs[i];
      TypePeriodeCalendrier p;
      B->XiPeriodeCalendrier()->ValeursParDefaut(p);
      p.OrigineCreation = OCPC_Utilisateur;
      p.Libelle = p.LibelleRacine = e.LibellePeriode;
      p.DomainePeriode = LDomaines[i];
      p.Abreviation = e.AbreviationPeriode;
      p.Couleur = e.CouleurPeriode;
      p.EstCloturee = false;
      uint32_t P = 0;
      Moi()->CreerSurModele(p, C, P);
      if (!P) throw EEtapeRefusee(Charger(RS_RefusCreationPeriode));
      if (e.CodeAlternance.empty()) continue;
      uint32_t A = 0;
      ServiceRequis<IServiceAlternance>(B)->Creer(
          OCA_Utilisateur, e.CodeAlternance,
          uint32_t(B->RequetesDomaines()->NombreSemainesNonChomees(LDomaines[i])), CChoixFrequenceH,
          LDomaines[i], A);
      if (!A) throw EEtapeRefusee(Charger(RS_RefusCreationAlternance));
      Relier(OCRAPCC_Utilisateur, A, C, P);
    }
  }

  // Step 4 of ModifierAlternance: A leaves the calendars where it covers
  // other weeks, takes the period's weeks and is tied to P in C.
  void DonnerAlternance(uint32_t P, uint32_t C, uint32_t A, const TypeDomaine& D) {
    TXiRelationAlternancePeriodeCalendrierCalendrier* r =
        B->XiRelationAlternancePeriodeCalendrierCalendrier();
    TXiPeriodeCalendrier* tp = B->XiPeriodeCalendrier();
    const TypeDomaine LAnciennes = B->XiAlternance()->Article(A).DomaineAlternance;
    if (!(D == ToutesSemaines())) {
      const std::vector<uint32_t> LSans = r->ListerRelationsDAlternanceEtCalendrier(A, 0);
      if (!LSans.empty()) Relations(B)->SupprimerTableau(LSans, OOT_AnnulerSiErreur);
    }
    for (uint32_t k = 1; uint32_t K = B->XiCalendrier()->GetNumeroALaPosition(k); ++k) {
      const std::vector<uint32_t> LDansK = r->ListerRelationsDAlternanceEtCalendrier(A, K);
      std::vector<uint32_t> LPeriodes;
      for (uint32_t n : LDansK) LPeriodes.push_back(r->Article(n).NumeroPeriodeCalendrier);
      if (!LDansK.empty() && !(tp->DomaineDesPeriodes(LPeriodes) == D))
        Relations(B)->SupprimerTableau(LDansK, OOT_AnnulerSiErreur);
      ReaffecterCours(B, K, LAnciennes, AlternanceVide(B), A);
    }
    IPtr<IServiceAlternance> s = ServiceRequis<IServiceAlternance>(B);
    if (!(B->XiAlternance()->Article(A).DomaineAlternance == D)) s->ModifierDomaineAlternance(A, D);
    s->ModifierChoixFrequence(A, CChoixFrequenceH);
    if (!r->ChercherRelationParAlternancePeriodeCalendrier(A, P, C)) {
      uint32_t n = 0;
      Relations(B)->Creer(OCRAPCC_Utilisateur, A, P, C, n);
    }
  }

  void CouperEnTrimestres(uint32_t C, int32_t G) {
    const TypeDecoupageTrimestres d = DecouperEnTrimestres(Parametres(G));
    std::vector<uint32_t> LPeriodes;
    for (const TypePeriodeDecoupee& p : d.Trimestres)
      LPeriodes.push_back(EcrirePeriodeDecoupee(p, C, OCRAPCC_Expl_Trimestrielles, false));
    TXiRelationAlternancePeriodeCalendrierCalendrier* r =
        B->XiRelationAlternancePeriodeCalendrierCalendrier();
    for (const TypeAlternanceDeuxTrimestres& a : d.Paires) {
      const uint32_t n =
          AlternanceDOrigine(a.Origine, a.Code, CChoixFrequenceH, a.Numerateur, a.Domaine, true);
      for (uint32_t P : {LPeriodes[size_t(a.Premier)], LPeriodes[size_t(a.Second)]}) {
        if (r->ChercherRelationParAlternancePeriodeCalendrier(n, P, C)) continue;
        uint32_t k = 0;
        Relations(B)->Creer(OCRAPCC_Expl_Trimestrielles, n, P, C, k);
      }
    }
  }

  // The alternation, period and relation steps for one period of a cut.
  uint32_t EcrirePeriodeDecoupee(const TypePeriodeDecoupee& p, uint32_t C,
                                 TypeOrigineCreationRAPCC ARelation,
                                 bool AMettreAJourDomaine = false) {
    const uint32_t A = AlternanceDOrigine(p.OrigineAlternance, p.Code, CChoixFrequenceH,
                                          p.Numerateur, p.Domaine, AMettreAJourDomaine);
    const uint32_t P = PeriodeDecoupee(p, C);
    Relier(ARelation, A, C, P);
    return P;
  }

  // Alternation step: the predefined alternation of the origin (its code
  // freed first when another alternation bears it), else the one bearing
  // the code, else a new one.
  uint32_t AlternanceDOrigine(TypeOrigineCreationAlternance AOrigine, const UString& ACode,
                              TypeChoixFrequencePlace AChoix, uint32_t ANumerateur,
                              const TypeDomaine& ADomaine, bool AMettreAJourDomaine) {
    TXiAlternance* t = B->XiAlternance();
    IPtr<IServiceAlternance> s = ServiceRequis<IServiceAlternance>(B);
    const bool LPredefinie = AOrigine >= OCA_Vide && AOrigine <= OCA_PreSiSem_S2;
    uint32_t n = 0;
    if (LPredefinie) {
      n = t->GetNumeroStd(AOrigine);
      if (n && !t->ArticleExiste(n)) n = 0;
      if (!n) LibererCode(ACode);
    } else {
      n = t->ChercherParCode(ACode);
    }
    if (n) {
      s->ModifierChoixFrequence(n, AChoix);
      if (AMettreAJourDomaine) MettreAJourDomaineAlternance(n, ADomaine);
    } else {
      s->Creer(AOrigine, ACode, ANumerateur, AChoix, ADomaine, n);
    }
    if (LPredefinie) t->SetNumeroStd(AOrigine, n);
    return n;
  }

  // Another alternation bearing the code takes the first free renaming
  // candidate; with all 22 taken the cut is refused.
  void LibererCode(const UString& ACode) {
    TXiAlternance* t = B->XiAlternance();
    const uint32_t LAutre = t->ChercherParCode(ACode);
    if (!LAutre) return;
    for (const UString& c : CandidatsRenommage(ACode))
      if (!t->ChercherParCode(c)) {
        ServiceRequis<IServiceAlternance>(B)->ModifierCode(LAutre, c);
        return;
      }
    throw EEtapeRefusee(Format(RS_CodesDeRenommageEpuises, {ACode}));
  }

  // The alternation's weeks set; its relations to periods whose weeks differ
  // from the union of its periods' go, and their courses follow the empty one.
  void MettreAJourDomaineAlternance(uint32_t A, const TypeDomaine& ADomaine) {
    ServiceRequis<IServiceAlternance>(B)->ModifierDomaineAlternance(A, ADomaine);
    TXiRelationAlternancePeriodeCalendrierCalendrier* r =
        B->XiRelationAlternancePeriodeCalendrierCalendrier();
    const TypeDomaine U = r->DomaineDesPeriodesDeLAlternance(A);
    for (uint32_t n : r->ListerRelationsDAlternance(A)) {
      const TypeRelationAlternancePeriodeCalendrierCalendrier x = r->Article(n);
      const TypeDomaine LSemaines =
          B->XiPeriodeCalendrier()->Article(x.NumeroPeriodeCalendrier).DomainePeriode;
      if (LSemaines == U) continue;
      Relations(B)->SupprimerTableau(std::vector<uint32_t>{n}, OOT_AnnulerSiErreur);
      ReaffecterCours(B, x.NumeroCalendrier, LSemaines, AlternanceVide(B), A);
    }
  }

  // Period step: the period of those weeks and label, updated, else a new one.
  uint32_t PeriodeDecoupee(const TypePeriodeDecoupee& p, uint32_t C) {
    TXiPeriodeCalendrier* t = B->XiPeriodeCalendrier();
    IPtr<IServicePeriodeCalendrier> s = Moi();
    uint32_t n = t->ChercherParDomaineEtLibelle(p.Domaine, p.Libelle);
    if (n) {
      s->ModifierOrigineCreation(n, p.OriginePeriode);
    } else {
      s->Creer(p.OriginePeriode, p.Libelle, p.Domaine, C, n);
      s->ModifierEstCloturee(n, false);
    }
    s->ModifierAbreviation(n, p.Abreviation);
    s->ModifierCouleur(n, p.Couleur);
    s->ModifierLibelleRacine(n, p.LibelleRacine);
    return n;
  }

  // Relation step: the period tied to the empty alternation in C when it is in
  // no relation there (that row goes once the period has an alternation of its
  // own: a re-cut must not bring it back), then given A in every calendar holding it.
  void Relier(TypeOrigineCreationRAPCC AOrigine, uint32_t A, uint32_t C, uint32_t P) {
    const uint32_t E = AlternanceVide(B);
    if (!B->XiRelationAlternancePeriodeCalendrierCalendrier()->ExisteRelationPeriodeCalendrier(P,
                                                                                               C)) {
      uint32_t n = 0;
      Relations(B)->Creer(AOrigine, E, P, C, n);
    }
    Moi()->ModifierAlternance(P, A);
  }

  TBaseXiSco* B;
};

}  // namespace service_periode_calendrier

const TDeclarationService& DeclarationServicePeriodeCalendrier() {
  using enum TypeOperationDeclaree;
  using enum TypeControleLien;
  using namespace service_periode_calendrier;
  static const TDeclarationService d{
      .Nom = u"TServicePeriodeCalendrier",
      .Interface = IServicePeriodeCalendrier::IID,
      .Table = &Periodes,
      .Operations =
          {{.Methode = u"CreerSurModele",
            .Genre = CreationSurModele,
            .ParametresHorsChamps = {u"ANumeroCalendrier"},
            .Apres = &LierAuCalendrier},
           {.Methode = u"Creer",
            .Genre = Creation,
            .ChampsDesParametres = {{u"ADomainePeriodeCalendrier", u"DomainePeriode"}},
            .ParametresHorsChamps = {u"ANumeroCalendrier"},
            .Apres = &LierAuCalendrier},
           {.Methode = u"ModifierOrigineCreation", .Genre = Modification},
           {.Methode = u"ModifierLibelle", .Genre = Modification},
           {.Methode = u"ModifierDomaine", .Genre = Modification, .Champ = u"DomainePeriode"},
           {.Methode = u"ModifierAbreviation", .Genre = Modification},
           {.Methode = u"ModifierLibelleRacine", .Genre = Modification},
           {.Methode = u"ModifierCouleur", .Genre = Modification},
           {.Methode = u"ModifierEstCloturee", .Genre = Modification},
           {.Methode = u"ModifierEstClotureeTableau", .Genre = Modification, .Tableau = true},
           {.Methode = u"ActualiserCouleurSurModificationCouleurFrequenceTableau",
            .Genre = Modification,
            .Tableau = true,
            .Remplacer = &ActualiserCouleurElement},
           {.Methode = u"Supprimer", .Genre = Suppression, .Avant = &LibererPeriode},
           {.Methode = u"SupprimerTableau",
            .Genre = Suppression,
            .Tableau = true,
            .Avant = &LibererPeriode}},
      .Liens =
          {{.Methode = u"CreerSurModele",
            .Parametre = u"ANumeroCalendrier",
            .Table = &Calendriers,
            .Controle = ZeroOuExistant},
           {.Methode = u"Creer",
            .Parametre = u"ANumeroCalendrier",
            .Table = &Calendriers,
            .Controle = ZeroOuExistant},
           {.Methode = u"ForcerCreerSurModele",
            .Parametre = u"ANumeroCalendrier",
            .Table = &Calendriers},
           {.Methode = u"ForcerCreerSurModele", .Parametre = u"ANumeroCree", .Table = &Periodes},
           {.Methode = u"CreerCloneAnneeComplete",
            .Parametre = u"ANumeroCalendrier",
            .Table = &Calendriers},
           {.Methode = u"CreerCloneAnneeComplete", .Parametre = u"ANumeroCree", .Table = &Periodes},
           {.Methode = u"CreerPourCalendrier",
            .Parametre = u"ANumeroCalendrier",
            .Table = &Calendriers},
           {.Methode = u"DetacherDesAutresCalendriers",
            .Parametre = u"ANumeroPeriodeCalendrier",
            .Table = &Periodes},
           {.Methode = u"DetacherDesAutresCalendriers",
            .Parametre = u"ANumeroCalendrierDeReference",
            .Table = &Calendriers},
           {.Methode = u"ForcerModifierDomaine",
            .Parametre = u"ANumeroPeriodeCalendrier",
            .Table = &Periodes},
           {.Methode = u"ModifierAlternance",
            .Parametre = u"ANumeroPeriodeCalendrier",
            .Table = &Periodes},
           {.Methode = u"ModifierAlternance",
            .Parametre = u"ANumeroAlternance",
            .Table = &Alternances},
           {.Methode = u"MettreAJourHebdoSelonFrequence",
            .Parametre = u"ANumeroPeriodeCalendrier",
            .Table = &Periodes},
           {.Methode = u"ActualiserCouleurSurModificationCouleurFrequence",
            .Parametre = u"ANumeroPeriodeCalendrier",
            .Table = &Periodes},
           {.Methode = u"ModifierDomaineAvecModificationAlternances",
            .Parametre = u"ANumeroPeriodeCalendrier",
            .Table = &Periodes},
           {.Methode = u"Dupliquer", .Parametre = u"ANumeroPeriodeSource", .Table = &Periodes},
           {.Methode = u"Dupliquer", .Parametre = u"ANumeroPourCalendrier", .Table = &Calendriers},
           {.Methode = u"Dupliquer", .Parametre = u"ANumeroPeriodeCreee", .Table = &Periodes}},
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        return Nouveau<TMethodesPeriodeCalendrier>(b);
      },
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServicePeriodeCalendrier);

}  // namespace tessaron
