/*
 * Plans changes to a pupil's memberships as lists of steps, computed from days and rows alone. The
 * dates are normalised first, the class rewriting then walks the rows with a cursor, and touching
 * rows are merged by a separate plan. The order of the steps matters, because a later step may act
 * on a row that an earlier one cut. AppliquerEtapes replays such a list on rows in memory.
 */
#include "school/life/ReglesAppartenances.h"

#include <algorithm>

#include "foundation/noyau/ChainesRessources.h"
#include "school/interfaces/core/ExceptionsServicesSco.h"

namespace tessaron {

TS_RESOURCESTRING(RS_AppartenanceDatesIncoherentes,
                  u"La date d'entrée est supérieure à la date de sortie");

void NormaliserDatesPresence(const TBornesPresence& ABornes, bool ASansClasse, TJour& ADebut,
                             TJour& AFin) {
  if (ASansClasse) {
    if (ABornes.PremiereDate >= ADebut) ADebut = TJour::SansDebut();
    if (!(ABornes.DerniereDate > AFin)) AFin = TJour::SansFin();
  } else {
    ADebut = std::max({ABornes.EntreeEtablissement, ADebut, ABornes.PremiereDate});
    const TJour e = std::min(ABornes.DerniereDate, AFin);
    // SansDebut here means no exit date. It has the lowest rank, so a plain minimum would take it
    // for the earliest end and make the period incoherent.
    const TJour s = ABornes.SortieEtablissement;
    AFin = (!s.EstSansDebut() && s < e) ? s : e;
  }
  // Equal dates pass: they stand for a period of one day.
  if (ADebut > AFin) throw EErreurDatesIncoherentes(Charger(RS_AppartenanceDatesIncoherentes));
}

namespace {

using TE = TypeEtapeAppartenance;

TEtapeAppartenance EtapeCreer(uint32_t ARessource, int64_t ADebut, int64_t AFin) {
  return {TE::Creer, 0, ARessource, TJour::DuRang(ADebut), TJour::DuRang(AFin)};
}

}  // namespace

std::vector<TEtapeAppartenance> PlanReecritureClasse(const std::vector<TLigneAppartenance>& ALignes,
                                                     uint32_t AClasse, TJour ADebut, TJour AFin,
                                                     bool APartiel,
                                                     const TDerniereNoteDansClasse& ADerniereNote) {
  std::vector<TEtapeAppartenance> r;
  // t is the first day not yet dealt with. With no note in the way, class 7 put on days 10 to 20
  // over a row of class 5 on 1 to 30 gives: the row started on 10, class 5 created on 1 to 9, the
  // notes checked and the row made class 7 on 10 to 20, then class 5 created on 21 to 30.
  const int64_t D2 = AFin.Rang();
  // The cursor runs on ranks: the day after an open end is past every day.
  int64_t t = ADebut.Rang();
  const TLigneAppartenance* LDerniere = nullptr;
  bool LDerniereChangee = false;
  int64_t LDerniereFin = 0;  // E of the last row changed
  for (const TLigneAppartenance& R : ALignes) {
    const uint32_t K = R.Ressource;
    int64_t a = R.Debut.Rang();
    const int64_t b = R.Fin.Rang();
    LDerniere = &R;
    LDerniereChangee = false;
    // A hole before the row is filled with the new class: t = 10 and a row starting on 15 create
    // 10 to 14.
    if (a > t && AClasse != 0) {
      r.push_back(EtapeCreer(AClasse, t, a - 1));
    } else if (a < t && K != AClasse) {
      // The existing row keeps its number for the part inside the period, so the steps below can
      // still name it; the earlier part becomes a new row.
      r.push_back({TE::ModifierDebut, R.Numero, K, TJour::DuRang(t), R.Fin});
      r.push_back(EtapeCreer(K, a, t - 1));
      a = t;
    }
    if (K != AClasse) {
      const int64_t S = std::max(a, t);
      const int64_t E = std::min(b, D2);
      const TJour o = ADerniereNote(K, TJour::DuRang(S), TJour::DuRang(E));
      // s is the first day to change. With S = 10, E = 20 and a last note on 14, a partial change
      // starts on 15; otherwise s stays 10, so that the check of notes covers day 14.
      int64_t s = S;
      // No note: the change starts on S, even on the day without beginning.
      if (!o.EstSansDebut() && !(o.Rang() >= S && !APartiel)) s = std::max(S, o.Rang() + 1);
      // When a partial change finds a note on E itself, s is E + 1: the row is left as it is and
      // does not count as changed.
      if (s <= E) {
        r.push_back({TE::ControlerNotes, 0, K, TJour::DuRang(s), TJour::DuRang(E)});
        if (AClasse == 0) {
          r.push_back({TE::Detruire, R.Numero, K, R.Debut, R.Fin});
        } else {
          r.push_back({TE::Modifier, R.Numero, AClasse, TJour::DuRang(s), TJour::DuRang(E)});
          if (!o.EstSansDebut() && o.Rang() + 1 == s) r.push_back(EtapeCreer(K, S, o.Rang()));
        }
        LDerniereChangee = true;
        LDerniereFin = E;
      }
    }
    t = b + 1;
  }
  if (t <= D2 && AClasse != 0) {
    // Days left after the last row, or the whole period when there are no rows.
    r.push_back(EtapeCreer(AClasse, t, D2));
  } else if (t > D2 && LDerniere && LDerniereChangee && LDerniereFin < LDerniere->Fin.Rang()) {
    // The last row ran past the period and was shortened or removed, so its days after E go back
    // to its own class.
    r.push_back(EtapeCreer(LDerniere->Ressource, LDerniereFin + 1, LDerniere->Fin.Rang()));
  }
  return r;
}

// Resources are not compared, so the rows must all be of one resource.
std::vector<TEtapeAppartenance> PlanFusionContigues(std::vector<TLigneAppartenance> ALignes) {
  std::vector<TEtapeAppartenance> r;
  for (size_t i = 1; i < ALignes.size(); ++i) {
    TLigneAppartenance& P = ALignes[i - 1];
    TLigneAppartenance& N = ALignes[i];
    if (P.Fin.EstSansFin() || P.Fin.Rang() + 1 != N.Debut.Rang()) continue;
    r.push_back({TE::Detruire, P.Numero, P.Ressource, P.Debut, P.Fin});
    r.push_back({TE::ModifierDebut, N.Numero, N.Ressource, P.Debut, N.Fin});
    // Carried into the copy so that chains collapse: rows 1 to 5, 6 to 9 and 10 to 12 leave only
    // the third, started on 1.
    N.Debut = P.Debut;
  }
  return r;
}

std::vector<TLigneAppartenance> AppliquerEtapes(std::vector<TLigneAppartenance> ALignes,
                                                const std::vector<TEtapeAppartenance>& AEtapes) {
  uint32_t LSuivant = 1;
  for (const TLigneAppartenance& l : ALignes) LSuivant = std::max(LSuivant, l.Numero + 1);
  // Searched afresh at each step, as additions and removals invalidate iterators. A step must name
  // a row still present, since the result is used without a test.
  auto Ligne = [&](uint32_t n) {
    return std::find_if(ALignes.begin(), ALignes.end(),
                        [n](const TLigneAppartenance& l) { return l.Numero == n; });
  };
  for (const TEtapeAppartenance& e : AEtapes) {
    switch (e.Genre) {
      case TE::Creer:
        ALignes.push_back({LSuivant++, e.Ressource, e.Debut, e.Fin});
        break;
      case TE::Modifier:
        *Ligne(e.Numero) = {e.Numero, e.Ressource, e.Debut, e.Fin};
        break;
      case TE::ModifierDebut:
        Ligne(e.Numero)->Debut = e.Debut;
        break;
      case TE::Detruire:
        ALignes.erase(Ligne(e.Numero));
        break;
      case TE::ControlerNotes:
        break;
    }
  }
  // Created rows were appended at the end; sorting restores the date order that both plans expect.
  std::sort(
      ALignes.begin(), ALignes.end(),
      [](const TLigneAppartenance& x, const TLigneAppartenance& y) { return x.Debut < y.Debut; });
  return ALignes;
}

}  // namespace tessaron
