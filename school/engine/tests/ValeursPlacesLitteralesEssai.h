// The place values and intermediate values written from their description
// alone, week by week and start by start: the reference of the differential
// test and the baseline of the benchmark. Dense arrays, a range mask table
// built as described (smallest relative place first, stopped once the day's
// first place is filled), every domain operation run as its weeks one by one,
// emptying that walks every place.
#pragma once

#include <algorithm>
#include <array>
#include <bitset>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "school/engine/ContexteContraintes.h"
#include "school/engine/Diagnostics.h"
#include "school/engine/Genants.h"
#include "school/engine/MasqueCours.h"
#include "school/engine/TableauDomaine.h"
#include "school/engine/ValeursPlaces.h"

namespace tessaron::essai {

// Holds one TypePlace per place of the week. Interdire and Incrementer, in week or domain form,
// come down to the elementary operations, reached through Marcher or MarcherDomaine, which choose
// the starts and weeks. The intermediate values below share this state and walk with the same
// methods.
class TValeursPlacesLitterales {
 public:
  using TypeListeGenants =
      std::map<uint32_t, std::pair<TypeDomaine, TypeDomaine>>;  // course -> (weeks, direct)

  explicit TValeursPlacesLitterales(const TypeInfoGrilleCalcul& AGrille)
      : Grille(AGrille), Places(AGrille.PlacesParSemaine) {}

  // Weeks index the arrays directly as 1 to 52, hence 53 slots. Impossibles and Suspectes build up
  // until Initialiser, while the two Juste sets are also emptied by ViderJustes and so tell what
  // changed since.
  struct TypePlace {
    std::array<int32_t, 53> Valeurs{};
    std::bitset<53> Impossibles, Suspectes, JusteImpossibles, JusteSuspectes;
    // One bit per cause and week. The cause's number is the bit index, so it must stay below 73,
    // or bitset::set throws.
    std::array<std::bitset<73>, 53> Causes{};
    TypeListeGenants Directs, Collectifs;
  };

  // Algorithms 1, as the description reads.
  static int32_t Incrementer(int32_t v, int32_t d) {
    // The value -2147483647 is absorbing: nothing added moves it. Ordinary sums are clamped before
    // they overflow, and a falling sum stops at -2147483646, so it can't reach the absorbing value
    // by accident. For example -2147483640 with -10 gives -2147483646. The upper bound 2147483647
    // is not absorbing and can come down again.
    if (d == 0 || v == -2147483647) return v;
    if (d > 0) return v >= 2147483647 - d ? 2147483647 : v + d;
    return v <= -2147483647 - d ? -2147483646 : v + d;
  }

  void Initialiser(TContexteContraintes* AContexte, TDiagnostics* ADiagnostics,
                   const TypeDomaine& ADomaine, bool AAvecSurDiagnostic) {
    // Each place is reset in full, causes and blockers included, so nothing of the former
    // evaluation shows in the next.
    for (TypePlace& p : Places) p = TypePlace();
    Contexte = AContexte;
    Diagnostics = ADiagnostics;
    Surdiagnostic = false;
    SurdiagnosticSiActif = AAvecSurDiagnostic;
    // Done before the loop below, whose forbids already write to this store.
    if (ADiagnostics) ADiagnostics->Initialiser(AContexte);
    // Without a context the duration is 0, and the inner loop then has no start to forbid.
    const int64_t duree = AContexte ? AContexte->CoursAEvaluer.Duree : 0;
    // e is the end of each day. Starts from e - duration + 1 to e - 1 would run past it: with 10
    // places a day and a course of 3, starts 8 and 9 are forbidden on the first day. A course of
    // one place loses none.
    for (int64_t e = Grille.PlacesParJour; e <= int64_t(Grille.PlacesParSemaine);
         e += Grille.PlacesParJour)
      for (int64_t p = std::max<int64_t>(0, e - duree + 1); p <= e - 1; ++p)
        InterdirePlace(ADomaine, uint32_t(p), DiagHorsGrille, TypeGenreDiagnostic::DiagnoPourCours,
                       false, {});
  }
  // Can turn the mode on only if Initialiser allowed it; while it is on, Exclues ignores the
  // excluded weeks.
  void ActiverSurdiagnostic(bool AVal) { Surdiagnostic = AVal && SurdiagnosticSiActif; }

  // Empties the latest changes at every place but leaves the lasting sets, so the weeks stay
  // forbidden.
  void ViderJustes() {
    for (TypePlace& p : Places) {
      p.JusteImpossibles.reset();
      p.JusteSuspectes.reset();
    }
  }

  // --- Algorithms 6 to 8, one week at a time.
  void AjouterGenants(int32_t w, uint32_t p, bool ADirect, TGenants AGenants) {
    // Writes the week in the first domain, and in the second as well when the blocker is direct.
    // The map creates the entry on first use, so a course met again just gains a week.
    auto ajouter = [&](TypeListeGenants& l, uint32_t c) {
      l[c].first.AjouterSemaine(w);
      if (ADirect) l[c].second.AjouterSemaine(w);
    };
    // A single blocker goes to Directs; several go to Collectifs, one entry per course. A null
    // number means there is no single one, so the walk over the group is taken.
    if (const uint32_t c = AGenants.GetUnique()) return ajouter(Places[p].Directs, c);
    for (uint32_t c : AGenants) ajouter(Places[p].Collectifs, c);
  }
  bool InterdireElementaire(int32_t w, uint32_t p, const TypeArgsEtendus& AArgs,
                            TypeGenreDiagnostic AGenre, TypeDiagnostic ACause) {
    // Plain values know no relaxation, so impossible and suspect are always set together here.
    // Repeating a forbid changes no bit but does call the diagnostic store again.
    TypePlace& l = Places[p];
    l.Impossibles.set(size_t(w));
    l.Suspectes.set(size_t(w));
    l.JusteImpossibles.set(size_t(w));
    l.JusteSuspectes.set(size_t(w));
    l.Causes[size_t(w)].set(ACause);
    // The weeks count as direct only for the two occupation causes listed here; with other causes
    // the second domain is left as it was.
    if (AArgs.Genants.NonVide())
      AjouterGenants(w, p, ACause == DiagOccupe || ACause == DiagOccupeVerrouilleDure,
                     AArgs.Genants);
    if (Diagnostics)
      Diagnostics->Ajouter(w, p, ACause, AGenre, AArgs.Mat1, AArgs.Mat2, AArgs.PartieLieeGenante);
    return true;
  }
  TypeDomaine InterdireElementaire(const TypeDomaine& D, uint32_t p, const TypeArgsEtendus& AArgs,
                                   TypeGenreDiagnostic AGenre, TypeDiagnostic ACause) {
    // Returns D itself, including weeks that were forbidden before: the result says what was
    // applied, not what is new.
    for (int32_t w = 1; w <= 52; ++w)
      if (D.Contient(w)) InterdireElementaire(w, p, AArgs, AGenre, ACause);
    return D;
  }
  void IncrementerElementaire(int32_t w, uint32_t p, const TypeArgsEtendus& AArgs,
                              TypeGenreDiagnostic AGenre, TypeDiagnostic ACause) {
    // Clamped addition, so a week brought to the absorbing value keeps it whatever is added later.
    Places[p].Valeurs[size_t(w)] = Incrementer(Places[p].Valeurs[size_t(w)], AArgs.Integer);
    // DiagAucun leaves no cause bit, unlike in the forbids, which stop before doing anything with
    // it.
    if (ACause != DiagAucun) Places[p].Causes[size_t(w)].set(ACause);
    if (Diagnostics) Diagnostics->Ajouter(w, p, ACause, AGenre, 0, 0, 0);
  }

  // --- Algorithms 3 to 5.
  struct TypeBornes {
    uint32_t Jour, Premier, Dernier;
  };
  // Gives the starts whose course touches the range and fits in its day. With 10 places a day,
  // range 14 to 19 and a duration of 3: the day begins at 10, the first start is 12, as it still
  // covers 14, and the last is 17, as 18 would run past the day.
  TypeBornes Bornes(uint32_t ADebut, uint32_t AFin, uint32_t ADuree) const {
    const uint32_t ppj = Grille.PlacesParJour, jour = ppj * (ADebut / ppj);
    // Signed 64-bit arithmetic because the difference can go below zero: range start 1 with
    // duration 3 gives -1, which is then raised to the day's first place. A duration of 0 stands
    // for the range's own places.
    const int64_t premier =
        ADuree == 0 ? int64_t(ADebut) : std::max<int64_t>(jour, int64_t(ADebut) - ADuree + 1);
    const uint32_t dernier = std::min<uint32_t>(AFin, uint32_t(ppj * (AFin / ppj + 1) - ADuree));
    return {jour, uint32_t(premier), dernier};
  }
  // The range mask table over D (ADebut != AFin), or the weeks of AFin - s.
  std::vector<TypeDomaine> TableMasque(const TMasqueCours& M, const TypeDomaine& D, uint32_t ADebut,
                                       uint32_t AFin, uint32_t ADuree) const {
    const uint32_t ppj = Grille.PlacesParJour, jour = ppj * (ADebut / ppj);
    // One entry per place of the day, indexed by start minus the day's first place. The range must
    // therefore lie within a single day, or the index would pass the end.
    std::vector<TypeDomaine> t(ppj);
    // Relative places outside the course give no week, which lets the callers ask without checking
    // first.
    auto masque = [&](int64_t k) {
      return k >= 0 && k < M.Duree() ? M.GetDomaine(int32_t(k)) : TypeDomaine();
    };
    if (ADebut == AFin) {
      // For one place, a start s meets it at relative place AFin - s: with place 14 and a day
      // beginning at 10, start 12 takes the mask of relative place 2.
      for (uint32_t s = jour; s <= AFin; ++s) t[s - jour] = masque(int64_t(AFin) - s) * D;
      return t;
    }
    std::vector<bool> rempli(ppj);
    // Each start keeps the first mask that is not empty. With range 13 to 14 in a day beginning at
    // 10, and masks that all hold weeks of D, k = 0 fills starts 13 and 14, k = 1 fills 12, k = 2
    // fills 11 and k = 3 fills 10.
    for (int64_t k = 0; k <= std::min<int64_t>(int64_t(AFin) - jour, int64_t(ADuree) - 1); ++k) {
      const TypeDomaine W = masque(k) * D;
      // An empty mask does not mark the start as filled, so a larger relative place may still
      // serve it.
      if (W.EstVide()) continue;
      for (int64_t s = jour; s <= int64_t(AFin); ++s)
        if (int64_t(ADebut) <= s + k && s + k <= int64_t(AFin) && !rempli[size_t(s - jour)]) {
          t[size_t(s - jour)] = W;
          rempli[size_t(s - jour)] = true;
        }
      // Nothing is lost by stopping: once the day's first place is filled at k, a start still
      // unfilled has s + k past AFin, and a larger k only goes further.
      if (rempli[0]) break;
    }
    return t;
  }
  // No table, a table without indices or active overdiagnosis means no week is excluded. The table
  // is indexed from the day's first place, like the mask table.
  TypeDomaine Exclues(const TTableauDomaine* AExclus, uint32_t s, uint32_t AJour) const {
    if (!AExclus || AExclus->NombreIndices() == 0 || Surdiagnostic) return {};
    return AExclus->GetDomaine(int32_t(s - AJour));
  }
  // Week form of the walk.
  template <class F>
  bool Marcher(int32_t w, uint32_t ADebut, uint32_t AFin, uint32_t ADuree, const TMasqueCours* M,
               const TTableauDomaine* AExclus, const F& AOp) {
    if (AFin < ADebut) return false;
    const TypeBornes b = Bornes(ADebut, AFin, ADuree);
    TypeDomaine semaine;
    semaine.AjouterSemaine(w);
    std::vector<TypeDomaine> table;
    // The table is built for this one week, so an entry either holds the week or is empty.
    if (M) table = TableMasque(*M, semaine, ADebut, AFin, ADuree);
    bool r = false;
    for (int64_t s = b.Premier; s <= int64_t(b.Dernier); ++s) {
      if (Exclues(AExclus, uint32_t(s), b.Jour).Contient(w)) continue;
      if (M && !table[size_t(s - b.Jour)].Contient(w)) continue;
      // The operation stands on the left of the or, so it runs for every start kept; the other
      // order would stop acting after the first success.
      r = AOp(uint32_t(s)) || r;
    }
    return r;
  }
  // Domain form; ATable gives a start's mask weeks.
  template <class FTable, class F>
  TypeDomaine MarcherDomaine(const TypeDomaine& D, uint32_t ADebut, uint32_t AFin, uint32_t ADuree,
                             bool AMasque, const TTableauDomaine* AExclus, const FTable& ATable,
                             const F& AOp) {
    if (D.EstVide() || AFin < ADebut) return {};
    const TypeBornes b = Bornes(ADebut, AFin, ADuree);
    TypeDomaine r;
    for (int64_t s = b.Premier; s <= int64_t(b.Dernier); ++s) {
      // The mask weeks are already limited to D by the tables passed in. Excluded weeks are then
      // removed, and the operation is called even when no week is left.
      const TypeDomaine w =
          (AMasque ? ATable(uint32_t(s), b.Jour) : D) - Exclues(AExclus, uint32_t(s), b.Jour);
      r.AjouterDomaine(AOp(uint32_t(s), w));
    }
    return r;
  }

  // --- Algorithms 9 and 10.
  TypeDomaine InterdirePlace(const TypeDomaine& D, uint32_t p, TypeDiagnostic ACause,
                             TypeGenreDiagnostic AGenre, bool ABleue, const TGenants& AGenants,
                             uint32_t AMat1 = 0, uint32_t AMat2 = 0, uint32_t APartie = 0) {
    if (ACause == DiagAucun) return {};
    // Emptying comes before the forbid, so the Juste sets then hold this operation alone, which
    // the notification at the end reads. Without ABleue they keep adding up.
    if (ABleue) ViderJustes();
    const TypeDomaine r =
        InterdireElementaire(D, p, {0, AMat1, AMat2, AGenants, APartie}, AGenre, ACause);
    // The duration is passed as 0, and the notification replaces it by that of the course under
    // evaluation.
    if (Diagnostics && ABleue) NotifierPlageBleue(D, p, p, 0, ACause, AGenre);
    return r;
  }
  TypeDomaine Interdire(const TypeDomaine& D, uint32_t ADebut, uint32_t AFin, uint32_t ADuree,
                        const TMasqueCours* M, const TTableauDomaine* AExclus,
                        TypeDiagnostic ACause, TypeGenreDiagnostic AGenre, bool ABleue,
                        const TGenants& AGenants, uint32_t AMat1 = 0, uint32_t AMat2 = 0,
                        uint32_t APartie = 0) {
    if (ACause == DiagAucun || AFin < ADebut) return {};
    if (ABleue) ViderJustes();
    const TypeArgsEtendus args{0, AMat1, AMat2, AGenants, APartie};
    std::vector<TypeDomaine> table;
    if (M) table = TableMasque(*M, D, ADebut, AFin, ADuree);
    // The result is the union over the starts: a week forbidden at one start of the range is
    // enough to be in it.
    const TypeDomaine r = MarcherDomaine(
        D, ADebut, AFin, ADuree, M != nullptr, AExclus,
        [&](uint32_t s, uint32_t j) { return table[s - j]; },
        [&](uint32_t s, const TypeDomaine& w) {
          return InterdireElementaire(w, s, args, AGenre, ACause);
        });
    if (Diagnostics && ABleue) NotifierPlageBleue(D, ADebut, AFin, ADuree, ACause, AGenre);
    return r;
  }
  bool Interdire(int32_t w, uint32_t ADebut, uint32_t AFin, uint32_t ADuree, const TMasqueCours* M,
                 const TTableauDomaine* AExclus, TypeDiagnostic ACause, TypeGenreDiagnostic AGenre,
                 bool ABleue, const TGenants& AGenants, uint32_t AMat1 = 0, uint32_t AMat2 = 0,
                 uint32_t APartie = 0) {
    if (ACause == DiagAucun || AFin < ADebut) return false;
    if (ABleue) ViderJustes();
    const TypeArgsEtendus args{0, AMat1, AMat2, AGenants, APartie};
    const bool r = Marcher(w, ADebut, AFin, ADuree, M, AExclus, [&](uint32_t s) {
      return InterdireElementaire(w, s, args, AGenre, ACause);
    });
    // The notification takes a domain, so the week is wrapped in one.
    TypeDomaine d;
    d.AjouterSemaine(w);
    if (Diagnostics && ABleue) NotifierPlageBleue(d, ADebut, AFin, ADuree, ACause, AGenre);
    return r;
  }
  void Incrementer(const TypeDomaine& D, uint32_t ADebut, uint32_t AFin, uint32_t ADuree,
                   const TMasqueCours* M, int32_t AValeur, const TTableauDomaine* AExclus,
                   TypeDiagnostic ACause, TypeGenreDiagnostic AGenre) {
    TypeArgsEtendus args;
    args.Integer = AValeur;
    std::vector<TypeDomaine> table;
    if (M) table = TableMasque(*M, D, ADebut, AFin, ADuree);
    MarcherDomaine(
        D, ADebut, AFin, ADuree, M != nullptr, AExclus,
        [&](uint32_t s, uint32_t j) { return table[s - j]; },
        [&](uint32_t s, const TypeDomaine& w) {
          // An increment forbids nothing, hence the empty domain given back to the walk and the
          // absence of a result.
          for (int32_t x = 1; x <= 52; ++x)
            if (w.Contient(x)) IncrementerElementaire(x, s, args, AGenre, ACause);
          return TypeDomaine();
        });
  }
  void Incrementer(int32_t w, uint32_t ADebut, uint32_t AFin, uint32_t ADuree,
                   const TMasqueCours* M, int32_t AValeur, const TTableauDomaine* AExclus,
                   TypeDiagnostic ACause, TypeGenreDiagnostic AGenre) {
    TypeArgsEtendus args;
    args.Integer = AValeur;
    // The operation's false only satisfies the walk; its result is dropped here.
    Marcher(w, ADebut, AFin, ADuree, M, AExclus, [&](uint32_t s) {
      IncrementerElementaire(w, s, args, AGenre, ACause);
      return false;
    });
  }
  void NotifierPlageBleue(const TypeDomaine& D, uint32_t ADebut, uint32_t AFin, uint32_t ADuree,
                          TypeDiagnostic ACause, TypeGenreDiagnostic AGenre) {
    if (D.EstVide() || !Diagnostics) return;
    // Needed for the single-place form: Bornes with 0 would look at the place's own start and miss
    // earlier ones that cover it.
    if (ADuree == 0 && Contexte) ADuree = Contexte->CoursAEvaluer.Duree;
    const TypeDiagnostics surCellule = {
        DiagIndisponibiliteSoupleClasse,  DiagIndisponibiliteSoupleProf,
        DiagIndisponibiliteSoupleSalle,   DiagIndisponibiliteSoupleCours,
        DiagIndisponibiliteCours,         DiagChoixSemaineCours,
        DiagIndisponibiliteDureRessource, DiagPeriodeCloturee,
        DiagIndisponibiliteEtablissement};
    // Works place by place, not over the range as a whole. With duration 2, place 5 is covered by
    // starts 4 and 5, so a week is reported there only if both have just been forbidden; one start
    // left open keeps the place clear.
    for (uint32_t q = ADebut; q <= AFin; ++q) {
      TypeDomaine imp = D, sus = D;
      // For the causes in surCellule the place itself is closed, so D is reported as given without
      // looking at the starts.
      if (!surCellule.Contient(ACause)) {
        const TypeBornes b = Bornes(q, q, ADuree);
        for (int64_t s = b.Premier; s <= int64_t(b.Dernier); ++s)
          for (int32_t w = 1; w <= 52; ++w) {
            if (!Places[size_t(s)].JusteImpossibles[size_t(w)]) imp.EnleverSemaine(w);
            if (!Places[size_t(s)].JusteSuspectes[size_t(w)]) sus.EnleverSemaine(w);
          }
      }
      Diagnostics->AjouterPourPlage(imp, q, q, ACause, AGenre);
    }
  }

  TypeInfoGrilleCalcul Grille;
  std::vector<TypePlace> Places;
  TContexteContraintes* Contexte = nullptr;
  TDiagnostics* Diagnostics = nullptr;
  bool Surdiagnostic = false;
  bool SurdiagnosticSiActif = false;
};

// Intermediate values bound to literal place values.
class TValeursIntermediairesLitterales {
 public:
  // Sized on the places of the values it is bound to and keeping a reference to them, so those
  // must outlive it.
  explicit TValeursIntermediairesLitterales(TValeursPlacesLitterales& AVP)
      : VP(AVP), Valeurs(AVP.Places.size()), Seuils(AVP.Places.size()) {}

  // Weeks of D get threshold 1, the others value 0 and threshold 0. Starting from 2, a decrement
  // of 1 gives 1 and does not cross; the next gives 0 and does.
  void InitialiserValeurs(int32_t AValeur, const TypeDomaine& D) {
    for (size_t p = 0; p < Valeurs.size(); ++p)
      for (int32_t w = 1; w <= 52; ++w) {
        Valeurs[p][size_t(w)] = D.Contient(w) ? AValeur : 0;
        Seuils[p][size_t(w)] = D.Contient(w) ? 1 : 0;
      }
  }
  // Algorithms 1 of the decrements, one week.
  bool DecrementerElementaire(int32_t w, uint32_t p, const TypeArgsEtendus& AArgs,
                              TypeGenreDiagnostic AGenre, TypeDiagnostic ACause) {
    int32_t& v = Valeurs[p][size_t(w)];
    v = TValeursPlacesLitterales::Incrementer(v, -AArgs.Integer);
    // The second condition keeps a week from being forbidden again while its bit in the Juste set
    // stands, even though the value remains under the threshold.
    const bool franchit = v < Seuils[p][size_t(w)] && !VP.Places[p].JusteImpossibles[size_t(w)];
    if (franchit) {
      TypeDomaine d;
      d.AjouterSemaine(w);
      // ABleue is false here whatever the caller asked: emptying the Juste sets in the middle of a
      // walk would erase what the earlier starts just set, which both the guard above and the
      // notification read.
      VP.InterdirePlace(d, p, ACause, AGenre, false, AArgs.Genants, AArgs.Mat1, AArgs.Mat2,
                        AArgs.PartieLieeGenante);
    }
    return franchit;
  }
  bool DecrementerVal(int32_t w, uint32_t ADebut, uint32_t AFin, uint32_t ADuree,
                      const TMasqueCours* M, int32_t AValeur, const TTableauDomaine* AExclus,
                      TypeDiagnostic ACause, TypeGenreDiagnostic AGenre, bool ABleue,
                      const TGenants& AGenants = {}) {
    if (ABleue) VP.ViderJustes();
    TypeArgsEtendus args;
    args.Integer = AValeur;
    args.Genants = AGenants;
    const bool r = VP.Marcher(w, ADebut, AFin, ADuree, M, AExclus, [&](uint32_t s) {
      return DecrementerElementaire(w, s, args, AGenre, ACause);
    });
    // Notified once after the whole walk, and only if some start crossed.
    if (r && ABleue && VP.Diagnostics)
      VP.NotifierPlageBleue(Semaine(w), ADebut, AFin, ADuree, ACause, AGenre);
    return r;
  }

  // The bit forms: a value read as a set of 0..31.
  void IncrementerBits(int32_t w, uint32_t ADebut, uint32_t AFin, uint32_t ABits) {
    // The range includes AFin and is cut at the last place. Bits are merged, so adding one already
    // there changes nothing.
    for (uint32_t p = ADebut; p <= AFin && p < Valeurs.size(); ++p)
      Valeurs[p][size_t(w)] = int32_t(uint32_t(Valeurs[p][size_t(w)]) | ABits);
  }
  // The bits removed from one week at one place: whether a non-empty value became empty.
  bool RetirerBits(int32_t w, uint32_t p, uint32_t ABits) {
    // True only on the passage to empty. From bits 1 and 2, removing 1 gives false, then removing
    // 2 gives true; removing 2 again gives false because the value was already empty.
    const uint32_t avant = uint32_t(Valeurs[p][size_t(w)]), apres = avant & ~ABits;
    Valeurs[p][size_t(w)] = int32_t(apres);
    return avant != 0 && apres == 0;
  }
  bool DecrementerBits(int32_t w, uint32_t ADebut, uint32_t AFin, uint32_t ADuree,
                       const TMasqueCours* M, uint32_t ABits, const TTableauDomaine* AExclus,
                       TypeDiagnostic ACause, TypeGenreDiagnostic AGenre, bool ABleue) {
    if (ABleue) VP.ViderJustes();
    const bool r = VP.Marcher(w, ADebut, AFin, ADuree, M, AExclus, [&](uint32_t s) {
      // No check of the Juste set is needed as in the numeric decrement: an empty value can't
      // become empty twice.
      if (!RetirerBits(w, s, ABits)) return false;
      VP.InterdirePlace(Semaine(w), s, ACause, AGenre, false, {});
      return true;
    });
    if (r && ABleue && VP.Diagnostics)
      VP.NotifierPlageBleue(Semaine(w), ADebut, AFin, ADuree, ACause, AGenre);
    return r;
  }
  TypeDomaine DecrementerBits(const TypeDomaine& D, uint32_t ADebut, uint32_t AFin, uint32_t ADuree,
                              const TMasqueCours* M, uint32_t ABits, const TTableauDomaine* AExclus,
                              TypeDiagnostic ACause, TypeGenreDiagnostic AGenre, bool ABleue) {
    if (ABleue) VP.ViderJustes();
    const TypeDomaine r = VP.MarcherDomaine(
        D, ADebut, AFin, ADuree, M != nullptr, AExclus,
        [&](uint32_t s, uint32_t) { return UnionMasque(*M, D, ADebut, AFin, ADuree, s); },
        [&](uint32_t s, const TypeDomaine& w) {
          // The weeks emptied at this start are gathered first and forbidden in one call, and
          // become the start's share of the result.
          TypeDomaine franchies;
          for (int32_t x = 1; x <= 52; ++x)
            if (w.Contient(x) && RetirerBits(x, s, ABits)) franchies.AjouterSemaine(x);
          if (!franchies.EstVide()) VP.InterdirePlace(franchies, s, ACause, AGenre, false, {});
          return franchies;
        });
    if (!r.EstVide() && ABleue && VP.Diagnostics)
      VP.NotifierPlageBleue(D, ADebut, AFin, ADuree, ACause, AGenre);
    return r;
  }

  // The decrements' mask weeks of start s: the union over the places of the range the course
  // covers.
  static TypeDomaine UnionMasque(const TMasqueCours& M, const TypeDomaine& D, uint32_t ADebut,
                                 uint32_t AFin, uint32_t ADuree, uint32_t s) {
    // Differs from TableMasque, which keeps the first non-empty mask. With range 13 to 14, start
    // 12 and duration 3, relative places 1 and 2 are both added, so a week present in just one of
    // them counts. Places past the mask's own length add nothing.
    TypeDomaine u;
    for (int64_t i = std::max<int64_t>(ADebut, s);
         i <= std::min<int64_t>(AFin, int64_t(s) + ADuree - 1); ++i)
      if (i - s < M.Duree()) u.AjouterDomaine(M.GetDomaine(int32_t(i - s)));
    return u * D;
  }
  static TypeDomaine Semaine(int32_t w) {
    TypeDomaine d;
    d.AjouterSemaine(w);
    return d;
  }

  TypeDomaine DecrementerVal(const TypeDomaine& D, uint32_t ADebut, uint32_t AFin, uint32_t ADuree,
                             const TMasqueCours* M, int32_t AValeur, const TTableauDomaine* AExclus,
                             TypeDiagnostic ACause, TypeGenreDiagnostic AGenre, bool ABleue) {
    if (ABleue) VP.ViderJustes();
    TypeArgsEtendus args;
    args.Integer = AValeur;
    // Passed in place of a ready table: the walk asks for the weeks one start at a time.
    auto unionMasque = [&](uint32_t s, uint32_t) {
      return UnionMasque(*M, D, ADebut, AFin, ADuree, s);
    };
    // The weeks of one start are decremented, then the crossing ones forbidden together.
    const TypeDomaine r = VP.MarcherDomaine(
        D, ADebut, AFin, ADuree, M != nullptr, AExclus, unionMasque,
        [&](uint32_t s, const TypeDomaine& w) {
          TypeDomaine franchies;
          for (int32_t x = 1; x <= 52; ++x) {
            if (!w.Contient(x)) continue;
            int32_t& v = Valeurs[s][size_t(x)];
            v = TValeursPlacesLitterales::Incrementer(v, -AValeur);
            // Same crossing rule and guard as DecrementerElementaire, written out here because the
            // forbid waits until the start's weeks are known.
            if (v < Seuils[s][size_t(x)] && !VP.Places[s].JusteImpossibles[size_t(x)])
              franchies.AjouterSemaine(x);
          }
          // The domain form takes no blockers, so the forbid is made with an empty list.
          if (!franchies.EstVide()) VP.InterdirePlace(franchies, s, ACause, AGenre, false, {});
          return franchies;
        });
    // The notification receives the whole of D, not just the weeks that crossed; the Juste sets
    // then narrow it at each place, save for the causes that close the place itself.
    if (!r.EstVide() && ABleue && VP.Diagnostics)
      VP.NotifierPlageBleue(D, ADebut, AFin, ADuree, ACause, AGenre);
    return r;
  }

  // Not owned. The crossing guard reads its Juste sets, so forbids made directly on these place
  // values also influence the decrements.
  TValeursPlacesLitterales& VP;
  // Indexed by place, then by week from 1 to 52, like Seuils. The bit forms use the same cells as
  // sets of bits and don't look at the thresholds.
  std::vector<std::array<int32_t, 53>> Valeurs;
  std::vector<std::array<int32_t, 53>> Seuils;
};

}  // namespace tessaron::essai
