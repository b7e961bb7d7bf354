// The verifier of the pupils: lost references cleared (the exit regime set
// to the standard one, a lost login replaced by a fresh one), names with
// surrounding blanks, national class names, one class a day, exit dates
// against the last class and the school-life events after them. Repairs go
// through the pupils' and memberships' services.
#include <algorithm>
#include <set>

#include "database/Ressources.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "school/base/BaseXiSco.h"
#include "school/interfaces/life/ServiceSco_Eleve.h"
#include "school/interfaces/life/ServiceSco_RelationRessourceEleveSco.h"
#include "school/model/life/TableSco_AbsenceEleve.h"
#include "school/model/life/TableSco_AbsenceInternat.h"
#include "school/model/life/TableSco_AbsenceRepas.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TableSco_RegimeSortie.h"
#include "school/model/life/TableSco_RelationRessourceEleve.h"
#include "school/model/life/TableSco_Retard.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_DivisionGEP.h"
#include "school/queries/core/RequetesPlaces.h"
#include "school/verification/CorrecteurAuthentifiant.h"
#include "school/verification/DeclarationVerificateur.h"
#include "school/verification/OutilsVerificateursEDT.h"
#include "school/verification/OutilsVerificateursPersonnes.h"
#include "school/verification/VerificationArticleSco.h"

namespace tessaron {

TS_RESOURCESTRING(RS_EleveExisteSansEspace, u"L'élève numéro %d existe déjà sans espace");
TS_RESOURCESTRING(RS_EleveContientEspaces,
                  u"Le nom ou prénom de l'élève numéro %d contient des espaces");
TS_RESOURCESTRING(RS_EleveCorrectionNom, u"Correction nom et prénom de l'élève numéro %d");
TS_RESOURCESTRING(RS_EleveSuppression, u"Suppression de l'élève numéro %d");
TS_RESOURCESTRING(RS_EleveSuppressionImpossible, u"Suppression impossible pour l'élève numéro %d");
TS_RESOURCESTRING(RS_EleveDivisionGEP, u"NomDivisionGEP incorrect pour l'élève numéro %d");
// Only the heading of the message. One line for each overlapping membership is added to it through
// the next text.
TS_RESOURCESTRING(RS_ElevePlusieursClasses,
                  u"L'élève %s est dans plusieurs classes à la même date : ");
// The first placeholder receives the whole message built so far and the second a line break. Each
// formatting therefore returns the old text with one more line, and these two must stay in front.
TS_RESOURCESTRING(RS_EleveLigneRelation, u"%s %s Relation %d : %s - %s : %s");
// This text and the next one are filled by the same lambda with pupil, class, start and end. Their
// placeholders must keep the same number and order.
TS_RESOURCESTRING(RS_EleveErreurSuppressionClasse,
                  u"Une erreur est survenue lors de la suppression de l'appartenance de l'élève "
                  u"%s à la classe %s (%s - %s).");
TS_RESOURCESTRING(RS_EleveErreurModificationClasse,
                  u"Une erreur est survenue lors de la modification de l'appartenance de l'élève "
                  u"%s à la classe %s (%s - %s).");
TS_RESOURCESTRING(RS_EleveSortieClasse,
                  u"La date de sortie de l'établissement de l'élève %s (%s) est différente de "
                  u"celle de sortie de la dernière classe de l'élève (%s).");
TS_RESOURCESTRING(RS_EleveSortieClasseCorrigee,
                  u"date de sortie de classe corrigée pour l'élève %s");
TS_RESOURCESTRING(RS_EleveAbsencesApresSortie,
                  u"L'élève %s a des absences (%d) et retards (%d) postérieurs à sa date de "
                  u"sortie de l'établissement (%s).");
// The date comes before the pupil here, the reverse of the message that reports the problem. The
// argument lists follow these orders and cannot be swapped.
TS_RESOURCESTRING(RS_EleveAbsencesSupprimees,
                  u"Les absences et retards postérieurs à la date de sortie (%s) de l'élève %s "
                  u"ont été supprimés/clôturés");
TS_RESOURCESTRING(RS_EleveArticleInexistant, u"Article inexistant");
TS_RESOURCESTRING(RS_EleveToutesSupprimables, u"Toutes les relations peuvent être supprimées.");
TS_RESOURCESTRING(RS_EleveAucuneSupprimable, u"Aucune relation ne peut être supprimée.");
TS_RESOURCESTRING(RS_EleveSuppressionRelations, u"Suppression de %d relations.");
TS_RESOURCESTRING(RS_EleveCorrectionPartielle, u"Correction partiel du problème.");
TS_RESOURCESTRING(RS_EleveErreurSuppressionRelations,
                  u"Erreur survenue lors de la suppression des relations");

namespace {

// Common ground of the pupil checks that read memberships or repair through a service. It holds no
// state of its own, only access to the tables and services.
class TVerificationEleve : public TVerificationArticleSco {
 public:
  TS_CLASSE(TVerificationEleve, TVerificationArticleSco)

 protected:
  // The cast is unchecked. It relies on these checks being declared for the table TXiEleve, as the
  // declaration at the end does.
  TXiEleve* Table() const { return static_cast<TXiEleve*>(FXiObj); }
  IPtr<IServiceEleve> Service() const { return ServiceRequis<IServiceEleve>(FBaseXi); }
  TXiRelationRessourceEleve* Membres() const { return FBaseSco->XiRelationRessourceEleve(); }
  // The pupil's class memberships in the order of their end, then of the
  // class.
  struct TMembre {
    // The number is kept next to the copy of the row, because the overlap check gathers
    // memberships by number and later hands these numbers to the service.
    uint32_t Numero;
    TypeRelationRessourceEleve R;
  };
  std::vector<TMembre> MembresClasses(uint32_t AEleve) const {
    std::vector<TMembre> LMembres;
    for (uint32_t n :
         Membres()->ListerRelationsDEleveParGenre(TypeGenreRessource::Classe, AEleve)) {
      TypeRelationRessourceEleve r;
      // A listed number whose row cannot be read is left out instead of entering the list with
      // empty dates.
      if (Membres()->Lire(n, r)) LMembres.push_back({n, r});
    }
    // The order by end date is what lets the overlap check compare neighbours only. If a
    // membership overlaps some earlier one, its start is not after that one's end, and the row
    // just before it ends at least as late, so it overlaps that row too.
    std::stable_sort(LMembres.begin(), LMembres.end(), [](const TMembre& a, const TMembre& b) {
      if (a.R.DateFin != b.R.DateFin) return double(a.R.DateFin) < double(b.R.DateFin);
      return a.R.NumeroRessource < b.R.NumeroRessource;
    });
    return LMembres;
  }
  UString NomClasse(uint32_t AClasse) const {
    TypeClasse c;
    // A missing class gives an empty name, so a message about a damaged membership can still be
    // built.
    return FBaseSco->XiClasse()->Lire(AClasse, c) ? c.Nom : UString();
  }
};

// --- Names with surrounding blanks: trimmed and suffixed once, the pupil
// deleted through its service at the next attempt.

class TVerificateurNomPrenomEleveSansTrim : public TVerificationEleve {
 public:
  TS_CLASSE(TVerificateurNomPrenomEleveSansTrim, TVerificationEleve)
  void Tester(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    TypeEleve e;
    if (!Table()->Lire(n, e)) return;
    const UString LNom = Rogne(e.Nom), LPrenom = Rogne(e.Prenom);
    if (LNom == e.Nom && LPrenom == e.Prenom) return;
    // The twin is searched under the trimmed names and the same birth date. Zero means no match
    // and n means the pupil itself, so only another number is a real twin. For " Martin " it is
    // the presence of another "Martin" that selects the first message, but both cases are reported
    // as errors.
    const uint32_t k = Table()->TrouverParNomPrenomDate(LNom, LPrenom, e.InfoNaissance.Date);
    AErreur = GenerationErreurStandard(
        Format(k != 0 && k != n ? RS_EleveExisteSansEspace : RS_EleveContientEspaces, {n}), n);
  }
  void Corriger(uint32_t n, TOptionsVerificationArticle& AOptions,
                IPtr<IErreur>& AErreur) override {
    // The first attempt renames and sets Continuer to ask for another round. A later attempt means
    // the renaming did not settle the matter and falls through to the deletion.
    if (AOptions.NbCorrections == 1) {
      TypeEleve e = Table()->Article(n);
      const UString LNom = Rogne(e.Nom), LPrenom = Rogne(e.Prenom);
      // The predicate answers whether a candidate is already taken, and the pupil's own row does
      // not count as taken. The suffix goes on both names, so a suffix of 2 turns Martin, Paul
      // into Martin2, Paul2, exactly the pair that was tested.
      const UString LSuffixe = NomLibre(u"",
                                        [&](const UString& s) {
                                          const uint32_t k = Table()->TrouverParNomPrenomDate(
                                              LNom + s, LPrenom + s, e.InfoNaissance.Date);
                                          return k != 0 && k != n;
                                        },
                                        {.Max = 99, .AuDela = true});
      e.Nom = LNom + LSuffixe;
      e.Prenom = LPrenom + LSuffixe;
      Service()->ModifierSurModele(n, e, false, false, false, false, false);
      AErreur = Nouveau<TErreur>(Format(RS_EleveCorrectionNom, {n}));
      AOptions.Continuer = true;
      return;
    }
    // Kept as it is: the pupil goes with everything hanging on it.
    AOptions.SetInterrompu(true);
    // The deletion may be refused by an exception, which is turned into a message so that one
    // pupil does not stop the run.
    try {
      Service()->Supprimer(n, false);
      AErreur = Nouveau<TErreur>(Format(RS_EleveSuppression, {n}));
    } catch (const Exception&) {
      AErreur = Nouveau<TErreur>(Format(RS_EleveSuppressionImpossible, {n}));
    }
  }
};

// The division is referred to by its name and not by a number, so it is checked here and not by
// the reference correctors.
class TVerificateurDivisionGEPDEleve : public TVerificationArticleScoCorrectionModification {
 public:
  TS_CLASSE(TVerificateurDivisionGEPDEleve, TVerificationArticleScoCorrectionModification)
  void Tester(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    TypeEleve e;
    // An empty name means that no division is given and is valid.
    if (!FBaseSco->XiEleve()->Lire(n, e) || e.NomDivisionGEP.empty()) return;
    TXiDivisionGEP* d = FBaseSco->XiDivisionGEP();
    // One successful lookup out of the two is enough, and the name is reported only when both
    // return 0.
    if (d->ChercherParNom(e.NomDivisionGEP, false) != 0 ||
        d->ChercherParNom(e.NomDivisionGEP, true) != 0)
      return;
    AErreur = GenerationErreurStandard(Format(RS_EleveDivisionGEP, {n}), n);
  }
  // The pointer is untyped and must designate a TypeEleve. Only this copy in memory is changed,
  // and the empty name it leaves is one that Tester accepts.
  void CorrigerArticle(void* AArticle) override {
    static_cast<TypeEleve*>(AArticle)->NomDivisionGEP.clear();
  }
};

// --- One class a day.

// A membership's place in the priority order: its length in whole days,
// then its end day. Integer keys, a strict weak order.
struct TCleMembre {
  // The order of the two fields is the order of comparison, since the comparison operator is
  // defaulted. A length of 2 ending on day 100 comes before a length of 3 ending on day 50, and at
  // equal lengths the earlier end comes first. Exchanging the fields would change which membership
  // wins.
  int64_t Duree;
  int64_t Fin;
  auto operator<=>(const TCleMembre&) const = default;
};
int64_t JourEntier64(double ADate) {
  const double j = Jour(ADate);
  // A double beyond the range of int64_t cannot be converted with a defined result, so very large
  // dates are capped just below that limit.
  return j >= 9.0e18 ? int64_t(9000000000000000000LL) : int64_t(j);
}
TCleMembre CleMembre(const TypeRelationRessourceEleve& r) {
  // The length is the difference of the two days, not their count: a membership of a single day
  // has length 0, and one from day 10 to day 12 has length 2 and end 12.
  const int64_t d = JourEntier64(r.DateDebut), f = JourEntier64(r.DateFin);
  return {f - d, f};
}

// Tester leaves the overlapping memberships in FTableauRelations and Corriger works from that
// list, not from its own search. The test must therefore have run for the same pupil just before
// the repair.
class TVerificateurClasseDEleve : public TVerificationEleve {
 public:
  TS_CLASSE(TVerificateurClasseDEleve, TVerificationEleve)
  void Tester(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    // Cleared before the first return, so that the numbers of the previous pupil cannot reach the
    // repair of this one.
    FTableauRelations.clear();
    TypeEleve e;
    if (!Table()->Lire(n, e)) return;
    const std::vector<TMembre> LMembres = MembresClasses(n);
    std::set<uint32_t> LChevauchants;
    for (size_t i = 1; i < LMembres.size(); ++i)
      if (LMembres[i - 1].R.DateFin >= LMembres[i].R.DateDebut) {
        // A membership may overlap both its neighbours. The set keeps it once and puts the numbers
        // in ascending order.
        LChevauchants.insert(LMembres[i - 1].Numero);
        LChevauchants.insert(LMembres[i].Numero);
      }
    FTableauRelations.assign(LChevauchants.begin(), LChevauchants.end());
    if (FTableauRelations.empty()) return;
    UString t = Format(RS_ElevePlusieursClasses, {NomEleveComplet(e)});
    for (uint32_t k : FTableauRelations) {
      TypeRelationRessourceEleve r;
      if (!Membres()->Lire(k, r)) continue;
      t = Format(RS_EleveLigneRelation, {t, UString(u"\r\n"), k, DateJMA(r.DateDebut),
                                         DateJMA(r.DateFin), NomClasse(r.NumeroRessource)});
    }
    AErreur = GenerationErreurStandard(t, n);
  }
  void Corriger(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    auto s = ServiceRequis<IServiceRelationRessourceEleveSco>(FBaseXi);
    const double p = FBaseSco->ParametresAnnee()->GetPremiereDate();
    const double d = FBaseSco->ParametresAnnee()->GetDerniereDate();
    TypeEleve e;
    Table()->Lire(n, e);
    UString LTexte;
    // Failures are gathered as lines of one text, so a membership that cannot be repaired does not
    // keep the following ones from being treated.
    auto LEchec = [&](const TChaineRessource& ARes, const TypeRelationRessourceEleve& r) {
      if (!LTexte.empty()) LTexte += u"\r\n";
      LTexte += Format(ARes, {NomEleveCourt(e), NomClasse(r.NumeroRessource), DateJMA(r.DateDebut),
                              DateJMA(r.DateFin)});
    };
    // The year filter: what lies outside the year goes.
    struct TGarde {
      // The days are a list of periods because taking days out of the middle of a period leaves
      // two pieces.
      uint32_t Numero;
      TypeRelationRessourceEleve Membre;
      std::vector<TJours> Jours;
    };
    std::vector<TGarde> LGardes;
    std::vector<uint32_t> LRestants;
    for (uint32_t k : FTableauRelations) {
      TypeRelationRessourceEleve r;
      if (!Membres()->Lire(k, r)) continue;
      // Both ends must lie in the year for a membership to be kept. With a year from day 100 to
      // day 400, a membership from 120 to 400 stays, while one from 90 to 200 is destroyed whole
      // and not cut.
      if (p <= r.DateDebut && r.DateFin <= d) {
        LGardes.push_back({k, r, {JoursDe(r.DateDebut, r.DateFin)}});
        LRestants.push_back(k);
      } else {
        s->Detruire(k);
      }
    }
    FTableauRelations = LRestants;
    // The shortest first; the order of the rows breaks no tie it has not
    // (stable).
    std::stable_sort(LGardes.begin(), LGardes.end(), [](const TGarde& a, const TGarde& b) {
      return CleMembre(a.Membre) < CleMembre(b.Membre);
    });
    // The shortest membership keeps its days and each longer one gives up the days held by those
    // before it. By the time a membership is used to cut others, its own list is already final.
    // With A on days 10 to 12 and B on days 1 to 30, A is untouched and B keeps 1 to 9 and 13 to
    // 30.
    for (size_t i = 0; i < LGardes.size(); ++i)
      for (const TJours& j : LGardes[i].Jours)
        for (size_t k = i + 1; k < LGardes.size(); ++k) RetirerJours(LGardes[k].Jours, j);
    // Starts at 1 because the first membership has lost nothing and its row needs no writing.
    for (size_t i = 1; i < LGardes.size(); ++i) {
      const TypeRelationRessourceEleve& r = LGardes[i].Membre;
      const std::vector<TJours>& LJours = LGardes[i].Jours;
      // The shorter memberships cover the whole of this one, so there is no period left to store.
      if (LJours.empty()) {
        try {
          s->Detruire(LGardes[i].Numero);
        } catch (const Exception&) {
          LEchec(RS_EleveErreurSuppressionClasse, r);
        }
        continue;
      }
      try {
        TypeRelationRessourceEleve m = r;
        // The existing row takes the first remaining period and keeps its number, and each further
        // period becomes a new row with the same class and pupil. In the example above, the row of
        // B becomes 1 to 9 and a new one is created for 13 to 30.
        m.DateDebut = LJours.front().Debut;
        m.DateFin = LJours.front().Fin;
        s->Modifier(LGardes[i].Numero, m);
        for (size_t j = 1; j < LJours.size(); ++j) {
          uint32_t LCree = 0;
          s->CreerAvecDates(r.NumeroRessource, r.GenreRessource, r.NumeroEleve, LJours[j].Debut,
                            LJours[j].Fin, LCree);
        }
      } catch (const Exception&) {
        // The row r still holds the dates from before the repair, so the message names the period
        // the user knows. The remaining pieces of this membership are given up and the loop goes
        // on with the next one.
        LEchec(RS_EleveErreurModificationClasse, r);
      }
    }
    // Unlike the other repairs of pupils, this one is silent on success: AErreur stays null unless
    // a line of failure was gathered.
    if (!LTexte.empty()) AErreur = Nouveau<TErreur>(LTexte);
  }

 protected:
  // Numbers of the overlapping memberships of the last pupil tested, shared with the derived
  // class, which replaces only the repair.
  std::vector<uint32_t> FTableauRelations;
};

// The patchers' run: only the memberships shorter than a day go, and only
// when some longer one stays.
class TVerificateurClasseDElevePourPatch : public TVerificateurClasseDEleve {
 public:
  TS_CLASSE(TVerificateurClasseDElevePourPatch, TVerificateurClasseDEleve)
  void Corriger(uint32_t, TOptionsVerificationArticle& AOptions, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    std::vector<uint32_t> LCourts;
    for (uint32_t k : FTableauRelations) {
      TypeRelationRessourceEleve r;
      // The raw dates are compared, including their time of day. Equal dates give 0 and count as
      // short, while a membership from day 10 to day 11 gives exactly 1 and is kept.
      if (Membres()->Lire(k, r) && double(r.DateFin) - double(r.DateDebut) < 1)
        LCourts.push_back(k);
    }
    UString t;
    // When each overlapping membership is short, deleting them would take away all the classes
    // listed, so nothing is deleted and the message only says so.
    if (LCourts.size() == FTableauRelations.size()) {
      t = Charger(RS_EleveToutesSupprimables);
    } else if (LCourts.empty()) {
      t = Charger(RS_EleveAucuneSupprimable);
    } else {
      try {
        ServiceRequis<IServiceRelationRessourceEleveSco>(FBaseXi)->DetruireTableau(
            LCourts, OOT_ContinuerSiErreur);
        t = Format(RS_EleveSuppressionRelations, {uint32_t(LCourts.size())});
        // Two or more remaining memberships may still overlap each other, hence the note of a
        // partial correction. With 4 listed and 1 short, 3 remain and the note is added. With 2
        // listed and 1 short, it is not.
        if (FTableauRelations.size() - LCourts.size() > 1)
          t += u" " + Charger(RS_EleveCorrectionPartielle);
      } catch (const Exception&) {
        t = Charger(RS_EleveErreurSuppressionRelations);
      }
    }
    AErreur = Nouveau<TErreur>(t);
    // Set for each outcome, including the two in which nothing was deleted.
    AOptions.SetInterrompu(true);
  }
};

// --- Exit dates.

class TVerificateurDateSortieEtabDEleveClasse : public TVerificationEleve {
 public:
  TS_CLASSE(TVerificateurDateSortieEtabDEleveClasse, TVerificationEleve)
  void Tester(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    TypeEleve e;
    // A row that cannot be read is reported here, whereas the other checks of pupils pass over it.
    if (!Table()->Lire(n, e)) {
      AErreur = GenerationErreurStandard(Charger(RS_EleveArticleInexistant), n);
      return;
    }
    const double LSortie = e.DateSortieEtablissement;
    // Zero or less stands for a pupil without an exit date, who has nothing to compare.
    if (LSortie <= 0) return;
    const double p = FBaseSco->ParametresAnnee()->GetPremiereDate();
    const double d = FBaseSco->ParametresAnnee()->GetDerniereDate();
    // Becomes the latest end among the class memberships that meet the school year. It stays 0
    // when there is none, and the positive exit date is then not below it, so no error follows.
    double LClasse = 0;
    for (const TMembre& m : MembresClasses(n))
      if (TXiRelationRessourceEleve::RencontrePeriode(m.R, p, d))
        LClasse = std::max(LClasse, double(m.R.DateFin));
    // Only an exit before the end of the last class is an error. With a class ending on day 180,
    // an exit on day 150 is reported and one on day 180 or 200 passes.
    if (!(LSortie < LClasse)) return;
    AErreur = GenerationErreurStandard(
        Format(RS_EleveSortieClasse, {NomEleveCourt(e), DateJMA(LSortie), DateJMA(LClasse)}), n);
  }
  void Corriger(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    TypeEleve e;
    if (!Table()->Lire(n, e)) {
      AErreur = Nouveau<TErreur>(Charger(RS_EleveArticleInexistant));
      return;
    }
    try {
      // The exit date is passed back unchanged: it is the reference, and the service is called to
      // bring the class membership into line with it. The last two arguments are the reverse of
      // those in the absence repair, so exchanging them would ask for the other repair.
      Service()->ModifierDateSortieEtablissement(n, e.DateSortieEtablissement, true, false);
      AErreur = Nouveau<TErreur>(Format(RS_EleveSortieClasseCorrigee, {NomEleveCourt(e)}));
    } catch (const Exception& x) {
      AErreur = Nouveau<TErreur>(x.Message());
    }
  }
};

class TVerificateurDateSortieEtabDEleveAbsence : public TVerificationEleve {
 public:
  TS_CLASSE(TVerificateurDateSortieEtabDEleveAbsence, TVerificationEleve)
  void Tester(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    TypeEleve e;
    if (!Table()->Lire(n, e) || e.DateSortieEtablissement <= 0) return;
    // The day of the exit still belongs to the schooling, so the search starts on the next one: an
    // exit at 150.5 gives 151.
    const double LDebut = Jour(e.DateSortieEtablissement) + 1;
    const double LFin = FBaseSco->ParametresAnnee()->GetDerniereDate();
    // An exit on or after the last day of the year leaves no day to examine.
    if (LFin < LDebut) return;
    int32_t LAbsences = 0, LRetards = 0;
    // Absences and late arrivals are stored by place and not by date, so the period of days is
    // converted once into a range of places. The upper bound is the first place of the day after
    // the last one, minus one: if that place is 2000, the range ends at 1999.
    const int32_t p1 = FBaseSco->RequetesPlaces()->PremierePlaceAbsolueDeDate(LDebut);
    const int32_t p2 = FBaseSco->RequetesPlaces()->PremierePlaceAbsolueDeDate(Jour(LFin) + 1) - 1;
    for (uint32_t k : FBaseSco->XiAbsenceEleve()->ListerParEleve(n)) {
      TypeAbsenceEleve a;
      // Only the starting place counts, so an absence begun before the exit is not counted even if
      // it runs past it.
      if (FBaseSco->XiAbsenceEleve()->Lire(k, a) && int64_t(a.PlaceDebut) >= p1 &&
          int64_t(a.PlaceDebut) <= p2)
        ++LAbsences;
    }
    for (uint32_t k : FBaseSco->XiAbsenceInternat()->ListerParEleve(n)) {
      TypeAbsenceInternat a;
      // Boarding absences are periods of dates and count as soon as they touch the range. After an
      // exit on day 150, one from day 148 to day 152 is counted.
      if (FBaseSco->XiAbsenceInternat()->Lire(k, a) && a.DateDebut <= LFin && a.DateFin >= LDebut)
        ++LAbsences;
    }
    for (uint32_t k : FBaseSco->XiAbsenceRepas()->ListerParEleve(n)) {
      TypeAbsenceRepas a;
      // The meal's date is reduced to its day for the upper bound, so a meal with a time of day on
      // the last day still falls within the year.
      if (FBaseSco->XiAbsenceRepas()->Lire(k, a) && a.DateRepas >= LDebut &&
          Jour(a.DateRepas) <= LFin)
        ++LAbsences;
    }
    for (uint32_t k : FBaseSco->XiRetard()->ListerParEleve(n)) {
      TypeRetard a;
      if (FBaseSco->XiRetard()->Lire(k, a) && int64_t(a.Place) >= p1 && int64_t(a.Place) <= p2)
        ++LRetards;
    }
    if (LAbsences + LRetards == 0) return;
    AErreur = GenerationErreurStandard(
        Format(RS_EleveAbsencesApresSortie,
               {NomEleveCourt(e), LAbsences, LRetards, DateJMA(e.DateSortieEtablissement)}),
        n);
  }
  void Corriger(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    TypeEleve e;
    if (!Table()->Lire(n, e)) return;
    try {
      // The date is cut to its whole day, the same base the test uses for its first day. These
      // last two arguments ask for the events after the exit to be dealt with and not the class
      // membership.
      Service()->ModifierDateSortieEtablissement(n, Jour(e.DateSortieEtablissement), false, true);
      AErreur = Nouveau<TErreur>(Format(RS_EleveAbsencesSupprimees,
                                        {DateJMA(e.DateSortieEtablissement), NomEleveCourt(e)}));
    } catch (const Exception& x) {
      AErreur = Nouveau<TErreur>(x.Message());
    }
  }
};

// Pairs each login field of the pupil with its kind. Both go through the same corrector, which is
// told the field it is working on.
constexpr TChampAuthentifiant KChampsEleve[] = {{u"NumeroAuthentifiant", GAut_Nebrix},
                                                {u"NumeroAuthentifiantENT", GAut_ENT}};
const TDeclarationCorrecteurAuthentifiant KCorrecteurEleve{
    u"TCorrecteurAuthentifiantDEleve", KChampsEleve, &AffecterAuthentifiantInitial<IServiceEleve>};

// Has the form CorrecteurPropre expects, a plain function receiving the field name, so one
// function serves both login fields.
IPtr<ICorrecteurArticle> CorrecteurAuthentifiantDEleve(const UString& AChamp) {
  return Nouveau<TCorrecteurAuthentifiantInitial>(KCorrecteurEleve, AChamp);
}

// Looked up when called and not held as a constant, since the number of the standard regime
// depends on the base being verified.
uint32_t RegimeSortieStandard(TBaseXiSco* ABase) {
  return ABase->XiRegimeSortie()->NumeroRegimeStandard();
}

// Built once at the first call and kept until the program ends, so the returned reference stays
// valid. Dotted names reach into the nested parts of the row. The exit regime is the one plain
// field given a replacement value, and the two logins with their own corrector are the ones listed
// in KChampsEleve.
const TDeclarationVerificateur& VerificateurEleve() {
  static const TDeclarationVerificateur d{
      u"TVerificateurEleve",
      u"TXiEleve",
      {Modification(u"NumeroCivilite"),
       Modification(u"InfoNaissance.NumeroVilleNaissance"),
       Modification(u"InfoNaissance.NumeroPaysNat"),
       Modification(u"InfoNaissance.NumeroPaysNaissance"),
       Modification(u"NumeroCoordonnees"),
       Modification(u"ScolariteActive.NumeroMEF"),
       Modification(u"ScolariteActive.NumeroRegimeEleve"),
       Modification(u"ScolariteActive.NumeroRegimeSortie", &RegimeSortieStandard),
       Modification(u"ScolariteActive.NumeroStatutEleve"),
       Modification(u"ScolaritePrecedente.NumeroMEF"),
       Modification(u"ScolaritePrecedente.NumeroStatutEleve"),
       Modification(u"ScolaritePrecedente.NumeroEtablissement"),
       Modification(u"NumeroDefautEtablissementBase"),
       Modification(u"NumeroDernierEtablissement"),
       Modification(u"NumeroProvenance"),
       Modification(u"NumeroMotifDeSortie"),
       Modification(u"NumeroExamenScolaire"),
       Modification(u"NumeroDossierMedical"),
       CorrecteurPropre(u"NumeroAuthentifiant", &CorrecteurAuthentifiantDEleve),
       CorrecteurPropre(u"NumeroAuthentifiantENT", &CorrecteurAuthentifiantDEleve),
       Modification(u"NumeroAuthentifiantCAS"),
       Modification(u"NumeroAuthentifiantIManuel"),
       Modification(u"NumeroAuthentifiantImportENT"),
       Modification(u"NumeroCompagnieAssurance"),
       Modification(u"NumeroMutuelle"),
       Modification(u"NumeroRaisonNonCotisationMutuelle"),
       Modification(u"NumeroEleveGEP"),
       Modification(u"NumeroVoviVev"),
       Modification(u"NumeroFichierExternePhoto"),
       Modification(u"NumeroFiliere")},
      {&FabriquerVerification<TVerificateurNomPrenomEleveSansTrim>,
       &FabriquerVerification<TVerificateurDivisionGEPDEleve>,
       &FabriquerVerification<TVerificateurClasseDEleve>,
       &FabriquerVerification<TVerificateurDateSortieEtabDEleveClasse>,
       &FabriquerVerification<TVerificateurDateSortieEtabDEleveAbsence>}};
  return d;
}
TS_DECLARER_VERIFICATEUR(VerificateurEleve);

}  // namespace

// The variant for patchers is declared on its own and is absent from the list above. A full
// verification redistributes the days between the classes, while this one only removes memberships
// shorter than a day.
TS_DECLARER_VERIFICATION_SEULE(TVerificateurEleve,
                               VerifierPresenceJournaliereEleveDansPlusieursClasses,
                               TVerificateurClasseDElevePourPatch);

}  // namespace tessaron
