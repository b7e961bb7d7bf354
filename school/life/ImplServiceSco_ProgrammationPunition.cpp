// The occurrences of the punishments (IServiceProgrammationPunition). The
// grid entry is analysed (SaisieProgrammationRetenue.h), then resolved
// against each occurrence of the punishment it overlaps
// (ChevauchementProgrammation.h); touching occurrences are merged; a
// punishment of one session keeps one; its multiple flag and, when it had
// none, its length follow. The whole entry is one level: a refusal undoes
// it. A punishment of a programmable nature keeps an occurrence, emptied
// rather than deleted when it is its last. Main thread only.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_ProgrammationPunition.h"
#include "school/interfaces/life/ServiceSco_Punition.h"
#include "school/interfaces/life/ServiceSco_ReportPunition.h"
#include "school/life/ChevauchementProgrammation.h"
#include "school/life/SaisieProgrammationRetenue.h"
#include "school/model/life/TableSco_LieuDossier.h"
#include "school/model/life/TablesScoPunitions.h"
#include "school/model/people/TableSco_Personnel.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/queries/life/RequetesPunition.h"
#include "service/base/ServiceBase.h"

namespace tessaron {

namespace service_programmation_punition {

// Punishment occurrences are changed in two ways: small hooks complete or replace single
// operations of the declared service, and one method handles a whole grid entry. The entry runs
// through fixed stages: analysis, resolution against each overlapped occurrence, removals,
// creation, merging, session limit, then length. A TEntree carries the state between the stages.
// Most changes go back through the service itself, so the declared hooks apply to them too, while
// a few write the table directly to replace a complete row. Later stages read the rows that
// earlier ones wrote, so their order matters.
constexpr auto& Programmations = TableSco<&TBaseXiSco::XiProgrammationPunition>;
constexpr auto& Punitions = TableSco<&TBaseXiSco::XiPunition>;
constexpr auto& Lieux = TableSco<&TBaseXiSco::XiLieuDossier>;
constexpr auto& Personnels = TableSco<&TBaseXiSco::XiPersonnel>;
constexpr auto& Professeurs = TableSco<&TBaseXiSco::XiProfesseur>;
constexpr auto& Reports = TableSco<&TBaseXiSco::XiReportPunition>;

// Going through the service rather than the table makes the declared hooks run: a Supprimer called
// this way also removes the postponement of the occurrence.
IPtr<IServiceProgrammationPunition> Service(TBaseXiSco* B) {
  return ServiceRequis<IServiceProgrammationPunition>(B);
}

TypeInfosProgrammationRetenue Creneau(TBaseXiSco* B, uint32_t n) {
  TypeInfosProgrammationRetenue i;
  B->RequetesPunition()->GetInfosProgrammationRetenue(n, false, i);
  return i;
}

// A day has 1440 minutes, so the result is a rounded count of whole minutes, which can be added
// and divided as an integer.
int32_t Minutes(TypeDuree d) {
  return TypeDuree::EnUnitesArrondies(d, 1440);
}

// A punishment's occurrence that is not programmable creates nothing (0).
void CreerSiProgrammable(TAppelDeclare& a) {
  const uint32_t P = static_cast<TypeProgrammationPunition*>(a.Enregistrement)->NumeroPunition;
  if (!a.Base->XiPunition()->NatureEstProgrammable(P)) a.Ignorer = true;
}

// A date of realisation marks the occurrence carried out.
void MarquerRealisee(TAppelDeclare& a) {
  auto* r = static_cast<TypeProgrammationPunition*>(a.Enregistrement);
  // Only a date above 0 changes Etat. Taking the date away leaves Etat as it was.
  if (r->DateRealisation.Valeur > 0) r->Etat = TE_Oui;
}

// Replaces the standard operation for both the single and the Tableau method. Both numbers are set
// in one write, so a caller changing one supervisor must pass the other again; passing 0 removes
// it.
void ModifierSurveillants(TAppelDeclare& a) {
  TXiProgrammationPunition* t = a.Base->XiProgrammationPunition();
  TypeProgrammationPunition r = t->Article(a.Numero);
  r.NumeroPersonnelSurveillant = Parametre<uint32_t>(a, u"ANumeroPersonnelSurveillant");
  r.NumeroProfesseurSurveillant = Parametre<uint32_t>(a, u"ANumeroProfesseurSurveillant");
  t->Modifier(a.Numero, r);
}

// The postponement an occurrence carries goes with it.
void SupprimerReport(TAppelDeclare& a) {
  const uint32_t r =
      static_cast<TypeProgrammationPunition*>(a.Enregistrement)->NumeroReportPunition;
  // The row may name a postponement that is already gone; looking it up first avoids asking for
  // the deletion of a missing article.
  if (r != 0 && a.Base->XiReportPunition()->TrouverArticle(r))
    ServiceRequis<IServiceReportPunition>(a.Base)->Supprimer(r);
}

// Resets an occurrence without losing its identity: default values everywhere, except Ident and
// the punishment it belongs to. The row is written straight to the table and is not deleted, so
// the Avant hook of Supprimer does not run and the postponement has to be removed here.
void ViderProgrammation(TAppelDeclare& a) {
  TXiProgrammationPunition* t = a.Base->XiProgrammationPunition();
  const TypeProgrammationPunition o = t->Article(a.Numero);
  if (o.NumeroReportPunition != 0 &&
      a.Base->XiReportPunition()->TrouverArticle(o.NumeroReportPunition))
    ServiceRequis<IServiceReportPunition>(a.Base)->Supprimer(o.NumeroReportPunition);
  TypeProgrammationPunition r;
  t->ValeursParDefaut(r);
  r.Ident = o.Ident;
  r.NumeroPunition = o.NumeroPunition;
  t->Modifier(a.Numero, r);
}

// Decides between emptying and deleting by counting the occurrences at the time of the call. With
// two occurrences 11 and 12 of a programmable nature, removing 11 finds 2 and deletes it; removing
// 12 then finds 1 and only empties it.
void SupprimerSousCondition(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  const uint32_t P = B->XiProgrammationPunition()->GetNumeroPunition(a.Numero);
  if (B->XiPunition()->NatureEstProgrammable(P) &&
      B->XiProgrammationPunition()->ListerProgrammations(P).size() < 2)
    Service(B)->ViderProgrammation(a.Numero);
  else
    Service(B)->Supprimer(a.Numero);
}

void ReporterLaProgrammationPunition(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  TXiProgrammationPunition* t = B->XiProgrammationPunition();
  const TypeProgrammationPunition& o = t->Article(a.Numero);
  // Three cases end quietly with nothing changed: a postponement is already attached, the
  // punishment is not a programmable detention, or the occurrence has no date to postpone.
  if (o.NumeroReportPunition != 0 || !B->XiPunition()->EstRetenueProgrammable(o.NumeroPunition) ||
      !(o.DateExecution.Valeur > 0))
    return;
  uint32_t r = 0;
  // The postponement is created first because ModifierReportPunition accepts only 0 or the number
  // of an existing one.
  ServiceRequis<IServiceReportPunition>(B)->Creer(TDateTime(), r);
  Service(B)->ModifierReportPunition(a.Numero, r);
}

// --- The grid entry

struct TEntree {
  uint32_t P = 0;
  TypeInfosProgrammationRetenue N;
  bool Creer = true;
  std::vector<uint32_t> X;  // to remove
  uint32_t K = 0;           // the occurrence made by the entry
};

// Applies to occurrence O the outcome of its overlap with the entry. O may be moved, resized or
// put down for removal, and a part left over becomes a new occurrence. In the result, 0 for a
// place and a negative number of minutes mean no change; 0 minutes is a real value and is written.
void ResoudreAvec(TBaseXiSco* B, TEntree& e, uint32_t O, bool AMultiSeances) {
  const TypeInfosProgrammationRetenue Os = Creneau(B, O);
  const TypeResolutionChevauchement r =
      ResoudreChevauchement(e.N, Os, B->ParametresGrille()->GetPlacesParJour());
  e.Creer = r.Creer;
  // Checked before O is touched: an outcome that needs several sessions is refused when the
  // punishment allows just one.
  if (r.ExigeMultiSeances && !AMultiSeances) RefuserSaisieProgrammation(tEsPR_MonoSeance);
  // Only noted here; the caller removes once all overlaps are resolved.
  if (r.Retirer) e.X.push_back(O);
  IPtr<IServiceProgrammationPunition> s = Service(B);
  if (r.PlaceExecution != 0) s->ModifierPlaceExecution(O, r.PlaceExecution);
  if (r.Minutes >= 0) s->ModifierDureeExecution(O, DureeDeMinutes(r.Minutes));
  // With no place for a remainder, the work on O is finished.
  if (r.PlaceReste == 0) return;
  TXiProgrammationPunition* t = B->XiProgrammationPunition();
  const TypeProgrammationPunition& o = t->Article(O);
  TypeProgrammationPunition n;
  t->ValeursParDefaut(n);
  n.NumeroPunition = e.P;
  n.DateExecution = o.DateExecution;
  n.PlaceExecution = r.PlaceReste;
  n.DureeExecution = DureeDeMinutes(r.MinutesReste);
  n.NumeroLieuDossier = o.NumeroLieuDossier;
  // The supervisor is either a teacher or a staff member, and each has its own field. The
  // remainder inherits the one from O, along with its date and location, so that splitting an
  // occurrence loses neither.
  const TypeIndividuEtGenre v = t->GetSurveillant(O);
  if (v.Genre == GIA_Professeur)
    n.NumeroProfesseurSurveillant = v.Numero;
  else
    n.NumeroPersonnelSurveillant = v.Numero;
  s->CreerSurModele(n, e.K);
}

// True for the same supervisor, or when exactly one side has none, since the merged occurrence can
// then take the known one. Numbers 0 and 7 are compatible; 5 and 7 are not.
bool SurveillantsCompatibles(const TypeIndividuEtGenre& a, const TypeIndividuEtGenre& b) {
  return a == b || ((a.Numero == 0) != (b.Numero == 0));
}

// Tells whether Q can be absorbed by C. The test has a direction: Q must start exactly when C
// ends, so a Q that comes just before C gives false.
bool ProgrammationsContigues(TBaseXiSco* B, uint32_t C, uint32_t Q) {
  TXiProgrammationPunition* t = B->XiProgrammationPunition();
  const TypeProgrammationPunition* c = t->TrouverArticle(C);
  const TypeProgrammationPunition* q = t->TrouverArticle(Q);
  if (!c || !q || C == Q || c->NumeroPunition != q->NumeroPunition) return false;
  // Merging deletes Q, and its postponement would go with it, so an occurrence that has been
  // postponed is never merged.
  if (c->NumeroReportPunition != 0 || q->NumeroReportPunition != 0) return false;
  // Two undated occurrences have equal dates too; the test above 0 keeps them from passing as
  // neighbours.
  if (c->DateExecution != q->DateExecution || !(c->DateExecution.Valeur > 0)) return false;
  if (c->PlaceExecution == 0 || q->PlaceExecution == 0) return false;
  if (c->DateRealisation != q->DateRealisation || c->Etat != q->Etat) return false;
  // Different locations block the merge only when both are set; if one is 0, the other is kept.
  if (c->NumeroLieuDossier != q->NumeroLieuDossier && c->NumeroLieuDossier != 0 &&
      q->NumeroLieuDossier != 0)
    return false;
  if (!SurveillantsCompatibles(t->GetSurveillant(C), t->GetSurveillant(Q))) return false;
  return CompareTime(Creneau(B, Q).HoraireDebut, Creneau(B, C).HoraireFin) == 0;
}

// Walks the list once, with C as the occurrence being extended. For {1, 2, 3} where each touches
// the next, 2 is absorbed by 1, then 3 is compared with the lengthened 1 and absorbed as well. If
// 2 does not touch 1, C becomes 2 and 3 is compared with that. Only neighbours in the order of
// ListerProgrammations are compared, so the result depends on that order.
void RegrouperProgrammations(TBaseXiSco* B, uint32_t P) {
  TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
  TCustomXi::VerifierArticleExiste(B->XiPunition(), P, false);
  if (!B->XiPunition()->EstProgrammable(P)) return;
  TXiProgrammationPunition* t = B->XiProgrammationPunition();
  const std::vector<uint32_t> L = t->ListerProgrammations(P);
  if (L.empty()) return;
  IPtr<IServiceProgrammationPunition> s = Service(B);
  uint32_t C = L.front();
  for (uint32_t Q : L) {
    if (Q == C || !t->TrouverArticle(C) || !t->TrouverArticle(Q)) continue;
    if (!ProgrammationsContigues(B, C, Q)) {
      C = Q;
      continue;
    }
    // Copies, because the calls below change C and delete Q while values of both are still needed.
    // Lengths of 60 and 30 minutes give C 90.
    const TypeProgrammationPunition c = t->Article(C), q = t->Article(Q);
    s->ModifierDureeExecution(
        C, DureeDeMinutes(Minutes(c.DureeExecution) + Minutes(q.DureeExecution)));
    if (q.NumeroLieuDossier != 0 && q.NumeroLieuDossier != c.NumeroLieuDossier)
      s->ModifierLieu(C, q.NumeroLieuDossier);
    // C takes the supervisors of Q only if Q has one that differs from its own; a Q without
    // supervisor leaves those of C alone.
    if ((q.NumeroPersonnelSurveillant != 0 &&
         q.NumeroPersonnelSurveillant != c.NumeroPersonnelSurveillant) ||
        (q.NumeroProfesseurSurveillant != 0 &&
         q.NumeroProfesseurSurveillant != c.NumeroProfesseurSurveillant))
      s->ModifierSurveillants(C, q.NumeroPersonnelSurveillant, q.NumeroProfesseurSurveillant);
    s->Supprimer(Q);
  }
  LPortee.Valider();
}

class TMethodesProgrammationPunition : public TObjetInterfacable,
                                       public TNonApplicable_IServiceProgrammationPunition {
 public:
  TS_CLASSE(TMethodesProgrammationPunition, TObjetInterfacable)
  TS_INTERFACES(IServiceProgrammationPunition)
  explicit TMethodesProgrammationPunition(TBaseXiSco* ABase) : TObjetInterfacable(true), B(ABase) {}

  // Nothing is written for a punishment that is not programmable. Otherwise the stages run inside
  // one transaction scope, validated only after the last has passed, so a refusal raised late also
  // cancels the earlier changes.
  void GererSaisieProgrammationRetenue(uint32_t P, TDateTime D, int32_t s,
                                       const TypeDuree& d) override {
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    TCustomXi::VerifierArticleExiste(B->XiPunition(), P, false);
    if (!B->XiPunition()->EstProgrammable(P)) return;
    TUtilitaireScoSaisieProgrammationRetenue LAnalyse(B);
    LAnalyse.Analyse(P, D, s, d);
    TEntree e;
    e.P = P;
    e.N = LAnalyse.SaisieProg();
    const bool LMulti = EstMultiSeances(P);
    for (uint32_t O : Ordonner(LAnalyse.ProgrammationsImpacteesParLaNouvelleProgrammation()))
      ResoudreAvec(B, e, O, LMulti);
    std::sort(e.X.begin(), e.X.end());
    // Removal waits for the end of the loop above, so SupprimerSousCondition counts the remainders
    // created there and empties a row only if it is really the last. It also comes before the
    // creation, so an emptied row is already in place when CreerLaSaisie looks for one to fill.
    for (uint32_t O : e.X) Service(B)->SupprimerSousCondition(O);
    if (e.Creer) CreerLaSaisie(e, LAnalyse);
    RegrouperProgrammations(B, P);
    LimiterLesSeances(e, LMulti);
    AjusterDureePunition(P);
    LPortee.Valider();
  }

 private:
  // Several sessions need both a programmable nature and one of two kinds, GP_Retenues or GP_TIG.
  bool EstMultiSeances(uint32_t P) const {
    const TypeGenrePunition g = B->XiPunition()->GetGenrePunition(P);
    return B->XiPunition()->NatureEstProgrammable(P) && (g == GP_Retenues || g == GP_TIG);
  }

  // By DateExecution, then PlaceExecution.
  std::vector<uint32_t> Ordonner(std::vector<uint32_t> L) const {
    TXiProgrammationPunition* t = B->XiProgrammationPunition();
    // Gives the overlaps a fixed order in time, whatever order the analysis returns. Occurrences
    // with the same date and place keep their relative order.
    std::stable_sort(L.begin(), L.end(), [t](uint32_t a, uint32_t b) {
      const TypeProgrammationPunition &x = t->Article(a), &y = t->Article(b);
      if (x.DateExecution.Valeur != y.DateExecution.Valeur)
        return x.DateExecution.Valeur < y.DateExecution.Valeur;
      return x.PlaceExecution < y.PlaceExecution;
    });
    return L;
  }

  void CreerLaSaisie(TEntree& e, const TUtilitaireScoSaisieProgrammationRetenue& AAnalyse) {
    TXiProgrammationPunition* t = B->XiProgrammationPunition();
    TypeProgrammationPunition R = AAnalyse.GetDatasNouvelleProgrammation();
    // An occurrence not yet filled in is used before a new one is made. It keeps its own Ident
    // while all other values come from the entry, and e.K is not set on this path.
    if (const uint32_t v = t->PremiereProgrammationNonRenseignee(e.P); v != 0) {
      R.Ident = t->Article(v).Ident;
      t->Modifier(v, R);
    } else {
      Service(B)->CreerSurModele(R, e.K);
    }
  }

  // Enforces the session count on the rows as they stand after merging. For a single session, the
  // row e.K made by the entry replaces the others, unless one of them was carried out, which
  // refuses the entry. Without such a row, more than one occurrence is refused. Where several are
  // allowed, a second one switches on the multiple flag.
  void LimiterLesSeances(const TEntree& e, bool AMulti) {
    TXiProgrammationPunition* t = B->XiProgrammationPunition();
    const std::vector<uint32_t> A = t->ListerProgrammations(e.P);
    if (!AMulti) {
      if (e.Creer && A.size() > 1 && e.K != 0) {
        std::vector<uint32_t> LAutres;
        for (uint32_t n : A)
          if (n != e.K) LAutres.push_back(n);
        if (t->UneEstRealisee(LAutres)) RefuserSaisieProgrammation(tEsPR_MonoSeanceRealise);
        std::sort(LAutres.begin(), LAutres.end());
        Service(B)->SupprimerTableau(LAutres, OOT_AnnulerSiErreur);
      } else if (A.size() > 1) {
        RefuserSaisieProgrammation(tEsPR_MonoSeance);
      }
    } else if (A.size() > 1 && !B->XiPunition()->EstRetenueMultiple(e.P)) {
      ServiceRequis<IServicePunition>(B)->ModifierRetenueMultiple(e.P, true);
    }
  }

  // A punishment without length takes its occurrences' sum, rounded down to
  // half-hours.
  void AjusterDureePunition(uint32_t P) {
    // A length already set is left alone, so the sum serves only as a first value.
    if (B->RequetesPunition()->DureePunitionEnMinutes(P) != 0) return;
    TXiProgrammationPunition* t = B->XiProgrammationPunition();
    TypeDuree T;
    for (uint32_t n : t->ListerProgrammations(P)) T.Inc(t->Article(n).DureeExecution);
    const int32_t m = Minutes(T);
    // Integer division does the rounding: 100 minutes gives 3 half-hours, so 90. A total of 25
    // gives 0 and the punishment stays without length.
    if (m > 0 && m / 30 != 0)
      ServiceRequis<IServicePunition>(B)->ModifierDuree(P, static_cast<uint32_t>(m / 30 * 30));
  }

  TBaseXiSco* B;
};

}  // namespace service_programmation_punition

const TDeclarationService& DeclarationServiceProgrammationPunition() {
  using enum TypeOperationDeclaree;
  using namespace service_programmation_punition;
  // Shortens the declaration of a plain field change. AChamp is passed where the field is not
  // named like the method, as ModifierLieu, which sets NumeroLieuDossier. ControlerParDefaut is
  // false unless asked for.
  auto Champ = [](const char16_t* AMethode, const char16_t* AChamp = u"", bool ADefaut = false) {
    return TOperationDeclaree{
        .Methode = AMethode, .Genre = Modification, .Champ = AChamp, .ControlerParDefaut = ADefaut};
  };
  // For operations whose whole work is done by the hook, given as Remplacer rather than Avant.
  auto Sur = [](const char16_t* AMethode, TypeOperationDeclaree AGenre, THookDeclare AHook) {
    return TOperationDeclaree{.Methode = AMethode, .Genre = AGenre, .Remplacer = std::move(AHook)};
  };
  // Declares a number parameter that refers to a table. By default 0 is accepted, which lets a
  // location, supervisor or postponement be removed. Creer demands an existing punishment, while
  // the grid entry asks for no control here because its method checks the punishment itself.
  const auto Num = [](const char16_t* AMethode, const char16_t* AParametre,
                      TXiClientServeur_* (*ATable)(TBaseXiSco*),
                      TypeControleLien AControle = TypeControleLien::ZeroOuExistant) {
    return TLienDeclare{
        .Methode = AMethode, .Parametre = AParametre, .Table = ATable, .Controle = AControle};
  };
  static const TDeclarationService d{
      .Nom = u"TServiceProgrammationPunition",
      .Interface = IServiceProgrammationPunition::IID,
      .Table = &Programmations,
      .Operations = {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
                     {.Methode = u"Creer", .Genre = Creation, .Avant = &CreerSiProgrammable},
                     Champ(u"ModifierDateExecution"),
                     Champ(u"ModifierPlaceExecution"),
                     Champ(u"ModifierDureeExecution"),
                     Champ(u"ModifierLieu", u"NumeroLieuDossier"),
                     {.Methode = u"ModifierSurveillants",
                      .Genre = Modification,
                      .Remplacer = &ModifierSurveillants},
                     {.Methode = u"ModifierSurveillantsTableau",
                      .Genre = Modification,
                      .Tableau = true,
                      .Remplacer = &ModifierSurveillants},
                     {.Methode = u"ModifierDateRealisation",
                      .Genre = Modification,
                      .ControlerParDefaut = false,
                      .Avant = &MarquerRealisee},
                     Champ(u"ModifierEtat"),
                     Champ(u"ModifierCommentaire"),
                     Champ(u"ModifierReportPunition", u"NumeroReportPunition", true),
                     Sur(u"ReporterLaProgrammationPunition", Modification,
                         &ReporterLaProgrammationPunition),
                     {.Methode = u"Supprimer",
                      .Genre = Suppression,
                      .ControlerParDefaut = false,
                      .Avant = &SupprimerReport},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .ControlerParDefaut = false,
                      .Avant = &SupprimerReport},
                     Sur(u"SupprimerSousCondition", Modification, &SupprimerSousCondition),
                     Sur(u"ViderProgrammation", Modification, &ViderProgrammation)},
      .Liens = {{.Methode = u"CreerSurModele",
                 .Parametre = u"AProgrammationPunition",
                 .Table = &Programmations,
                 .Enregistrement = true},
                Num(u"Creer", u"ANumeroPunition", &Punitions, TypeControleLien::Existant),
                Num(u"GererSaisieProgrammationRetenue", u"ANumeroPunition", &Punitions,
                    TypeControleLien::Aucun),
                Num(u"ModifierLieu", u"ANumeroLieu", &Lieux),
                Num(u"ModifierSurveillants", u"ANumeroPersonnelSurveillant", &Personnels),
                Num(u"ModifierSurveillants", u"ANumeroProfesseurSurveillant", &Professeurs),
                Num(u"ModifierSurveillantsTableau", u"ANumeroPersonnelSurveillant", &Personnels),
                Num(u"ModifierSurveillantsTableau", u"ANumeroProfesseurSurveillant", &Professeurs),
                Num(u"ModifierReportPunition", u"ANumeroReportPunition", &Reports)},
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        // The grid entry fits no declared operation, so it is served by an object of its own.
        return Nouveau<TMethodesProgrammationPunition>(b);
      },
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceProgrammationPunition);

}  // namespace tessaron
