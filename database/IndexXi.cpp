// Table indexes: the creation index, sorted indexes with lazy placement of
// non-unique entries and collation sort keys, filters, searches and walks.
#include "database/IndexXi.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cstring>
#include <iterator>
#include <mutex>
#include <new>
#include <numeric>
#include <optional>
#include <span>
#include <thread>

#include "database/OptionsLibrairies.h"
#include "database/Ressources.h"
#include "foundation/noyau/CalculParallele.h"
#include "foundation/noyau/ComparaisonLocale.h"
#include "foundation/noyau/Format.h"

namespace tessaron {

// ---------------------------------------------------------------------------
// Filters

TypeModeIndexation TAuxDeclIndex::DeclIndexUnique(const void*, const void*) {
  return modeUnique;
}
TypeModeIndexation TAuxDeclIndex::DeclIndexNonUnique(const void*, const void*) {
  return modeNonUnique;
}

TFiltreIndex DeclIndex(bool AUnique) {
  TFiltreIndex f;
  f.Fonction = AUnique ? &TAuxDeclIndex::DeclIndexUnique : &TAuxDeclIndex::DeclIndexNonUnique;
  return f;
}

TypeModeIndexation TFiltreChampBool::Filtrer(const void* AContexte, const void* AEnregistrement) {
  const auto* f = static_cast<const TFiltreChampBool*>(AContexte);
  const uint8_t b = *(static_cast<const uint8_t*>(AEnregistrement) + f->FOffset) & 0x7F;
  return b ? f->FModeVrai : f->FModeFaux;
}

TFiltreIndex TCustomXi::CreerFiltreIndex(UStringView ANomChamp, bool AUnique) const {
  if (ANomChamp.empty()) return DeclIndex(AUnique);
  const bool LInverse = ANomChamp[0] == u'!';
  if (LInverse) ANomChamp.remove_prefix(1);
  const TInfoChamp* c = GetInfosChamps().GetInfoChamp(ANomChamp);
  if (!c) throw EExceptionErreurCreationIndex(Format(RS_ErreurCreationIndexChamp, {ANomChamp}));
  const TypeModeIndexation m = AUnique ? modeUnique : modeNonUnique;
  auto LFiltre = LInverse ? std::make_shared<TFiltreChampBool>(c, modeNonIndexe, m)
                          : std::make_shared<TFiltreChampBool>(c, m, modeNonIndexe);
  TFiltreIndex f;
  f.Fonction = &TFiltreChampBool::Filtrer;
  f.Contexte = LFiltre.get();
  f.Proprietaire = LFiltre;
  return f;
}

// ---------------------------------------------------------------------------
// Collation keys of the articles

TClesTriArticles::TTete TClesTriArticles::Tete(const char* ACles) {
  char LOctets[16] = {};
  std::memcpy(LOctets, ACles, strnlen(ACles, sizeof LOctets));
  uint64_t LHaut, LBas;
  std::memcpy(&LHaut, LOctets, 8);
  std::memcpy(&LBas, LOctets + 8, 8);
  if constexpr (std::endian::native == std::endian::little) {
    LHaut = __builtin_bswap64(LHaut);
    LBas = __builtin_bswap64(LBas);
  }
  return {LHaut, LBas};
}

void TClesTriArticles::Poser(uint32_t ANumero, TBloc ABloc, TTete ATete) {
  if (EstNumeroLocal(ANumero)) {
    if (~ANumero >= FClesLocales.size()) {
      if (!ABloc) return;
      FClesLocales.resize(~ANumero + 1);
    }
  } else if (ANumero > FCles.size()) {
    if (!ABloc) return;
    Agrandir(ANumero);
  }
  TCles LNouvelles;
  if (ABloc) LNouvelles.Tete = ATete;
  LNouvelles.Bloc = std::move(ABloc);
  TCles& LPlace = Place(ANumero);
  if (FNiveaux.empty())
    LPlace = std::move(LNouvelles);
  else
    FJournal.push_back({ANumero, std::exchange(LPlace, std::move(LNouvelles))});
}

void TClesTriArticles::PoserPlusieurs(std::span<const TPoses> APoses) {
  auto Bloc = [](const TClesPretees& c) { return c.Cles ? TBloc::Prete(c.Cles) : TBloc(); };
  auto TeteDe = [](const TClesPretees& c) { return c.Cles ? TTete{c.Haut, c.Bas} : TTete{}; };
  auto UnParUn = [&] {
    for (const TPoses& p : APoses)
      for (size_t k = 0; k < p.Numeros.size(); ++k)
        Poser(p.Numeros[k], Bloc(p.Cles[k]), TeteDe(p.Cles[k]));
  };
  if (!FNiveaux.empty()) return UnParUn();
  // No journal: each article's place is its own, once the array is long
  // enough for the last of them. The runs are cut into slices, each taken
  // whole by a thread (the keys were just written by other threads): a first
  // pass finds the last number with keys, and whether a number is local.
  constexpr size_t KParTranche = 8192;
  struct TTranche {
    const TPoses* Poses;
    size_t Debut, Fin;
  };
  std::vector<TTranche> LTranches;
  for (const TPoses& p : APoses)
    for (size_t k = 0; k < p.Numeros.size(); k += KParTranche)
      LTranches.push_back({&p, k, std::min(p.Numeros.size(), k + KParTranche)});
  std::vector<uint32_t> LDerniers(LTranches.size());
  std::atomic<bool> LLocaux{false};
  PourTranches(LTranches.size(), 1, [&](size_t ADebut, size_t AFin) {
    bool LLocal = false;
    for (size_t t = ADebut; t < AFin; ++t) {
      const TTranche& x = LTranches[t];
      for (size_t k = x.Debut; k < x.Fin; ++k) {
        const uint32_t n = x.Poses->Numeros[k];
        LLocal |= EstNumeroLocal(n);
        if (x.Poses->Cles[k].Cles) LDerniers[t] = std::max(LDerniers[t], n);
      }
    }
    if (LLocal) LLocaux = true;
  });
  if (LLocaux) return UnParUn();
  const uint32_t LDernier =
      LDerniers.empty() ? 0 : *std::max_element(LDerniers.begin(), LDerniers.end());
  if (LDernier > FCles.size()) Agrandir(LDernier);
  PourTranches(LTranches.size(), 1, [&](size_t ADebut, size_t AFin) {
    for (size_t t = ADebut; t < AFin; ++t) {
      const TTranche& x = LTranches[t];
      for (size_t k = x.Debut; k < x.Fin; ++k) {
        const uint32_t n = x.Poses->Numeros[k];
        if (n == 0 || n > FCles.size()) continue;
        TCles& LPlace = FCles[n - 1];
        LPlace.Tete = TeteDe(x.Poses->Cles[k]);
        LPlace.Bloc = Bloc(x.Poses->Cles[k]);
      }
    }
  });
}

void TClesTriArticles::Agrandir(size_t ANombre) {
  // Elements made without a value are their room's bytes: the room reserved
  // may hold those of keys removed, and is zeroed first (on several threads
  // for a load's room, which that also faults in). A new block comes zeroed.
  if (ANombre <= FCles.size()) return;
  if (ANombre <= FCles.capacity())
    EffacerMemoireGrande(FCles.data() + FCles.size(), (ANombre - FCles.size()) * sizeof(TCles));
  FCles.resize(ANombre);
}

struct TClesTriArticles::TLiberation {
  std::thread Fil;
  ~TLiberation() {
    if (Fil.joinable()) Fil.join();
  }
};

TClesTriArticles::TClesTriArticles() = default;

TClesTriArticles::~TClesTriArticles() = default;

void TClesTriArticles::Vider() {
  if (FNiveaux.empty()) {
    // No level open: the journal and the saved arrays are empty, and no key
    // that a reserve lends remains.
    FCles.clear();
    FClesLocales.clear();
    // The reserves of a large load, by the hundred: freed by a thread of
    // their own, which the next emptying waits for.
    FLiberation.reset();
    constexpr size_t KReservesEnArrierePlan = 32;
    if (FReserves.size() >= KReservesEnArrierePlan) {
      try {
        auto LLiberation = std::make_unique<TLiberation>();
        LLiberation->Fil = std::thread([r = std::move(FReserves)]() mutable { r.clear(); });
        FLiberation = std::move(LLiberation);
      } catch (...) {
        // No thread to be had: freed here.
      }
    }
    FReserves.clear();
    return;
  }
  for (size_t p = 0; p < FClesLocales.size(); ++p)
    if (FClesLocales[p].Bloc)
      FJournal.push_back({~static_cast<uint32_t>(p), std::move(FClesLocales[p])});
  FClesLocales.clear();
  FJournal.push_back({0, {}});
  FSauvegardes.push_back(std::move(FCles));
  FCles.clear();
}

void TClesTriArticles::LibererReservesInutilisees() {
  if (FReserves.empty() || !FNiveaux.empty()) return;
  const auto Vide = [](const TCles& c) { return !c.Bloc; };
  if (std::all_of(FCles.begin(), FCles.end(), Vide) &&
      std::all_of(FClesLocales.begin(), FClesLocales.end(), Vide))
    FReserves.clear();
}

void TClesTriArticles::InitTrans() {
  FNiveaux.push_back(FJournal.size());
}

void TClesTriArticles::Commit() {
  // The level's records now belong to the enclosing level, if any.
  FNiveaux.pop_back();
  if (FNiveaux.empty()) {
    FJournal.clear();
    FSauvegardes.clear();
  }
}

void TClesTriArticles::Rollback() {
  const size_t LDebut = FNiveaux.back();
  FNiveaux.pop_back();
  while (FJournal.size() > LDebut) {
    TOp& LOp = FJournal.back();
    if (LOp.Numero == 0) {
      FCles = std::move(FSauvegardes.back());
      FSauvegardes.pop_back();
    } else {
      if (EstNumeroLocal(LOp.Numero) && ~LOp.Numero >= FClesLocales.size())
        FClesLocales.resize(~LOp.Numero + 1);
      Place(LOp.Numero) = std::move(LOp.Anciennes);
    }
    FJournal.pop_back();
  }
}

// ---------------------------------------------------------------------------
// TIndexXi and the creation index

TIndexXi::TIndexXi(TCustomXi* ATable) : THookXi(ATable) {}
TIndexXi::~TIndexXi() = default;

UString TIndexXi::ToString() const {
  return UString(ClassName()) + u" " + (FComparateur ? FComparateur->ToString() : UString());
}

TIndexCreation_::TIndexCreation_(TCustomXi* ATable) : TIndexXi(ATable) {}

void TIndexCreation_::Suivant(int32_t& APosition, uint32_t& ANumero) {
  ++APosition;
  ANumero = Table()->NumeroDeRang(APosition);
}

uint32_t TIndexCreation_::NumeroDeRang(int32_t ARang) {
  return Table()->NumeroDeRang(ARang);
}
int32_t TIndexCreation_::RangDeNumero(uint32_t ANumero) {
  return Table()->RangDeNumero(ANumero);
}
std::vector<uint32_t> TIndexCreation_::ListeNumeros() {
  return Table()->GetNumerosArticles();
}
int32_t TIndexCreation_::NbNumeros() {
  return Table()->NbArticles();
}

// ---------------------------------------------------------------------------
// TIndexComparaison_: creation

TIndexComparaison_::TIndexComparaison_(TCustomXi* ATable, TFiltreIndex AFiltre)
    : TIndexXi(ATable), FFiltre(std::move(AFiltre)) {}

namespace {

// The width of a field whose comparer orders its bytes' value: equal bytes
// exactly when equal; 0 for other comparers.
uint8_t TailleExacte(TComparateurValeur c) {
  using B = TBaseComparer;
  if (c == &B::ComparerAnsiChar || c == &B::ComparerBoolean || c == &B::ComparerByte ||
      c == &B::ComparerShortInt)
    return 1;
  if (c == &B::ComparerChar || c == &B::ComparerWord || c == &B::ComparerSmallInt) return 2;
  if (c == &B::ComparerCardinal || c == &B::ComparerInteger || c == &B::ComparerLongInt) return 4;
  if (c == &B::ComparerInt64) return 8;
  return 0;
}

// A key field of integers, as a packed key takes it: its bytes' value
// XORed with Masque, the sign bit of a signed field (shifted by half its
// range, it keeps its order unsigned) and every bit of a reversed one.
struct TChampEntier {
  size_t Offset;
  uint8_t Taille;
  uint64_t Masque;
};

// The fields of AComparateur when each one orders an integer (booleans and
// characters by their code) and all of them fit in 128 bits; false
// otherwise. Fields without routine compare equal and are left out.
bool ChampsEntiers(const TComparateurChamps& AComparateur, std::vector<TChampEntier>& AChamps) {
  using B = TBaseComparer;
  size_t LBits = 0;
  for (const TypeComparateur& c : AComparateur.Comparateurs()) {
    if (!c.FComparateur) continue;
    const TComparateurValeur f = c.FComparateur;
    const uint8_t t = TailleExacte(f);
    if (t == 0) return false;
    const bool LSigne = f == &B::ComparerShortInt || f == &B::ComparerSmallInt ||
                        f == &B::ComparerInteger || f == &B::ComparerLongInt ||
                        f == &B::ComparerInt64;
    LBits += 8u * t;
    if (LBits > 128) return false;
    const unsigned LBitsChamp = 8u * t;
    const uint64_t LTous = LBitsChamp == 64 ? ~uint64_t(0) : (uint64_t(1) << LBitsChamp) - 1;
    const uint64_t LMasque =
        (LSigne ? uint64_t(1) << (LBitsChamp - 1) : 0) ^ (c.FInverse ? LTous : 0);
    AChamps.push_back({c.FOffset, t, LMasque});
  }
  return true;
}

// The same for an index whose comparison is AComparateur's own.
bool ChampsEntiersDuComparateur(const TComparateurChamps* AComparateur,
                                TFonctionComparaisonArticles AComparaison, const void* AContexte,
                                std::vector<TChampEntier>& AChamps) {
  return AComparateur && AComparaison == &TComparateurChamps::Comparer &&
         AContexte == AComparateur && ChampsEntiers(*AComparateur, AChamps);
}

// The fields' values packed, the first field's in the highest bits, so that
// the keys order as the comparer orders the records.
struct TCleEntiers {
  uint64_t Haut = 0, Bas = 0;
  void Ajouter(uint64_t v, unsigned ABits) {
    if (ABits == 64) {
      Haut = Bas;
      Bas = v;
    } else {
      Haut = (Haut << ABits) | (Bas >> (64 - ABits));
      Bas = (Bas << ABits) | v;
    }
  }
};

TCleEntiers CleEntiers(const std::vector<TChampEntier>& AChamps, const void* AEnregistrement) {
  TCleEntiers k;
  for (const TChampEntier& c : AChamps) {
    const char* p = static_cast<const char*>(AEnregistrement) + c.Offset;
    const unsigned LBits = 8u * c.Taille;
    uint64_t v = 0;
    switch (c.Taille) {
      case 1:
        v = static_cast<uint8_t>(*p);
        break;
      case 2: {
        uint16_t x;
        std::memcpy(&x, p, 2);
        v = x;
        break;
      }
      case 4: {
        uint32_t x;
        std::memcpy(&x, p, 4);
        v = x;
        break;
      }
      default:
        std::memcpy(&v, p, 8);
        break;
    }
    k.Ajouter(v ^ c.Masque, LBits);
  }
  return k;
}

// The fewest elements per thread of a sort on several threads.
constexpr size_t KParFilTri = 8192;

// Stable sort of [ADebut, AFin) through a scratch array of the same length:
// sorted runs of sixteen, then merged two by two, the last merges cut into
// parts on several threads. It never reads outside its arrays, even under a
// comparison that is not transitive. Returns the start of the sorted
// elements: ADebut or ATampon, whichever the last merge wrote.
template <class T, class L>
T* TrierStable(T* ADebut, T* AFin, T* ATampon, L AInferieur, bool AParallele = false) {
  const size_t n = static_cast<size_t>(AFin - ADebut);
  constexpr size_t KSerie = 16;
  // On several threads, one block of LBloc (runs of sixteen) for each, sorted
  // apart, then merged level by level: the same merges within a block as on
  // one thread, each touching its own elements only.
  const size_t LFils = AParallele ? std::min(NombreProcesseursUtilisables(), n / KParFilTri) : 1;
  size_t LBloc = n;
  if (LFils >= 2) LBloc = ((n + LFils - 1) / LFils + KSerie - 1) / KSerie * KSerie;
  // The merge of the runs of w from i, within [0, AFin).
  auto Merger = [&](const T* ASource, T* ACible, size_t i, size_t w, size_t AFin) {
    const size_t m = std::min(AFin, i + w), e = std::min(AFin, i + 2 * w);
    std::merge(std::make_move_iterator(ASource + i), std::make_move_iterator(ASource + m),
               std::make_move_iterator(ASource + m), std::make_move_iterator(ASource + e),
               ACible + i, AInferieur);
  };
  size_t LNiveaux = 0;
  for (size_t w = KSerie; w < LBloc; w *= 2) ++LNiveaux;
  auto TrierBloc = [&](size_t b) {
    const size_t LDebut = b * LBloc, LFin = std::min(n, LDebut + LBloc);
    for (size_t i = LDebut; i < LFin; i += KSerie) {
      T* d = ADebut + i;
      T* f = ADebut + std::min(LFin, i + KSerie);
      for (T* p = d + 1; p < f; ++p) {
        T x = std::move(*p);
        T* q = p;
        for (; q > d && AInferieur(x, *(q - 1)); --q) *q = std::move(*(q - 1));
        *q = std::move(x);
      }
    }
    T* LSource = ADebut;
    T* LCible = ATampon;
    for (size_t w = KSerie; w < LBloc; w *= 2) {
      for (size_t i = LDebut; i < LFin; i += 2 * w) Merger(LSource, LCible, i, w, LFin);
      std::swap(LSource, LCible);
    }
  };
  const size_t LBlocs = (n + LBloc - 1) / LBloc;
  if (LBlocs > 1)
    PourTranches(LBlocs, 1, [&](size_t d, size_t f) {
      for (size_t b = d; b < f; ++b) TrierBloc(b);
    });
  else
    TrierBloc(0);
  T* LSource = LNiveaux % 2 == 0 ? ADebut : ATampon;
  T* LCible = LNiveaux % 2 == 0 ? ATampon : ADebut;
  // The elements of A among the first k that the merge of A and B writes.
  auto PrisDeA = [&](const T* A, size_t na, const T* B, size_t nb, size_t k) {
    size_t lo = k > nb ? k - nb : 0, hi = std::min(k, na);
    while (lo < hi) {
      const size_t LMilieu = lo + (hi - lo) / 2;
      if (AInferieur(B[k - LMilieu - 1], A[LMilieu]))
        hi = LMilieu;
      else
        lo = LMilieu + 1;
    }
    return lo;
  };
  // A part of a merge: its output from Cible, the elements of each run it takes.
  struct TPart {
    size_t Cible, DebutA, FinA, DebutB, FinB;
  };
  std::vector<TPart> LParts;
  for (size_t w = LBloc; w < n; w *= 2) {
    const size_t LPaires = (n + 2 * w - 1) / (2 * w);
    if (LPaires >= LFils) {
      PourTranches(LPaires, 1, [&](size_t d, size_t f) {
        for (size_t k = d; k < f; ++k) Merger(LSource, LCible, k * 2 * w, w, n);
      });
    } else {
      // Fewer merges than threads: each merge cut into parts where the
      // whole merge would pass from one to the next, so that the parts
      // write what it would. The cuts are kept in order and within the runs
      // whatever the comparison answers.
      const size_t LParMerge = (LFils + LPaires - 1) / LPaires;
      LParts.clear();
      for (size_t k = 0; k < LPaires; ++k) {
        const size_t i = k * 2 * w, m = std::min(n, i + w), e = std::min(n, i + 2 * w);
        const size_t na = m - i, nb = e - m;
        size_t LAvantA = 0, LAvant = 0;
        for (size_t q = 1; q <= LParMerge; ++q) {
          const size_t LSortis = (e - i) * q / LParMerge;
          size_t a = q == LParMerge ? na : PrisDeA(LSource + i, na, LSource + m, nb, LSortis);
          const size_t LMin = std::max(LAvantA, LSortis > nb ? LSortis - nb : 0);
          const size_t LMax = std::min({LAvantA + (LSortis - LAvant), na, LSortis});
          a = std::clamp(a, LMin, std::max(LMin, LMax));
          LParts.push_back(
              {i + LAvant, i + LAvantA, i + a, m + (LAvant - LAvantA), m + (LSortis - a)});
          LAvantA = a;
          LAvant = LSortis;
        }
      }
      PourTranches(LParts.size(), 1, [&](size_t d, size_t f) {
        for (size_t k = d; k < f; ++k) {
          const TPart& p = LParts[k];
          std::merge(std::make_move_iterator(LSource + p.DebutA),
                     std::make_move_iterator(LSource + p.FinA),
                     std::make_move_iterator(LSource + p.DebutB),
                     std::make_move_iterator(LSource + p.FinB), LCible + p.Cible, AInferieur);
        }
      });
    }
    std::swap(LSource, LCible);
  }
  return LSource;
}

// The numbers of AEntrees (entries with a Numero) in AInferieur's order,
// appended to ANumeros. Entries created in the index's order (a table read in
// Ident order) are sorted already. AParallele: AInferieur may run on several
// threads at once.
template <class TEntree, class L>
void NumerosDansLOrdre(std::vector<TEntree, TAllocateurMemoireGrandeBrute<TEntree>>& AEntrees,
                       L AInferieur, std::vector<uint32_t>& ANumeros, bool AParallele = false) {
  // Written by the sort before it is read.
  std::vector<TEntree, TAllocateurMemoireGrandeBrute<TEntree>> LTampon;
  if (AEntrees.size() > 1 && !std::is_sorted(AEntrees.begin(), AEntrees.end(), AInferieur)) {
    LTampon.resize(AEntrees.size());
    PeuplerMemoireGrande(LTampon.data(), LTampon.size() * sizeof(TEntree));
    if (TrierStable(AEntrees.data(), AEntrees.data() + AEntrees.size(), LTampon.data(), AInferieur,
                    AParallele) != AEntrees.data())
      AEntrees.swap(LTampon);
  }
  // Many entries, just written by the sort's threads: read back by slices.
  const size_t LAvant = ANumeros.size();
  ANumeros.resize(LAvant + AEntrees.size());
  PourTranches(AEntrees.size(), 32768, [&](size_t ADebut, size_t AFin) {
    for (size_t k = ADebut; k < AFin; ++k) ANumeros[LAvant + k] = AEntrees[k].Numero;
  });
}

// AEntrees (packed keys Cle, a Mode, numbers that increase along the list)
// in the order of (key, mode, number): a stable sort on the bytes of the
// key and the mode alone, least significant first, skipping those that no
// two entries differ by. A few passes over the entries in place of a
// comparison sort's many.
template <class TEntree>
void TrierParOctets(std::vector<TEntree, TAllocateurMemoireGrandeBrute<TEntree>>& AEntrees) {
  const size_t n = AEntrees.size();
  if (n < 2) return;
  const TEntree& LPremiere = AEntrees[0];
  uint64_t LHaut = 0, LBas = 0;
  bool LModes = false;
  for (const TEntree& e : AEntrees) {
    LHaut |= e.Cle.Haut ^ LPremiere.Cle.Haut;
    LBas |= e.Cle.Bas ^ LPremiere.Cle.Bas;
    LModes |= e.Mode != LPremiere.Mode;
  }
  // Byte k: the mode (0), then the low word's (1 to 8), then the high one's.
  auto Octet = [](const TEntree& e, unsigned k) -> uint8_t {
    if (k == 0) return static_cast<uint8_t>(e.Mode);
    return static_cast<uint8_t>((k <= 8 ? e.Cle.Bas : e.Cle.Haut) >> (8 * ((k - 1) % 8)));
  };
  auto Differe = [&](unsigned k) {
    if (k == 0) return LModes;
    return (((k <= 8 ? LBas : LHaut) >> (8 * ((k - 1) % 8))) & 0xFF) != 0;
  };
  std::vector<TEntree, TAllocateurMemoireGrandeBrute<TEntree>> LTampon(n);
  TEntree* LSource = AEntrees.data();
  TEntree* LCible = LTampon.data();
  for (unsigned k = 0; k <= 16; ++k) {
    if (!Differe(k)) continue;
    std::array<size_t, 257> LDebuts{};
    for (size_t i = 0; i < n; ++i) ++LDebuts[size_t{Octet(LSource[i], k)} + 1];
    for (size_t v = 1; v < LDebuts.size(); ++v) LDebuts[v] += LDebuts[v - 1];
    for (size_t i = 0; i < n; ++i) LCible[LDebuts[Octet(LSource[i], k)]++] = LSource[i];
    std::swap(LSource, LCible);
  }
  if (LSource != AEntrees.data()) AEntrees.swap(LTampon);
}

// The entries whose keys a thread computes at a time, in one block: a few
// tenths of a millisecond of work, so that the last slices taken end close
// together.
constexpr size_t KClesParTranche = 512;

}  // namespace

// An entry of the sort of the keys of one collated text, for an index of
// one mode: the head's first twelve bytes beside the number (a third fewer
// bytes to move at each merge than with the whole head and the mode). Plain
// members (no initialisers): an array of them is sized without being
// written, then filled by slices. It and the prefix below are kept by the
// preparations of a load, so are not in an unnamed namespace.
struct TEntreeCourte {
  uint64_t Haut;
  uint32_t Bas;  // the high half of the head's second word
  uint32_t Numero;
};

// Keys most of which begin alike (names or codes of one pattern) tie in
// their heads, and the sort then compares the keys themselves. D, the
// longest beginning that half a sample of keys share, parts the keys in
// three: below D, beginning with D, above D. Each entry's head becomes its
// part, then eleven bytes of its key (past D for D's part): the parts are in
// the keys' order, and within each, the heads order as their keys wherever
// they differ. Any D keeps that order; one shared by many keys makes fewer
// ties. Empty: the heads are the keys' own.
struct TPrefixeTri {
  std::string D;
};

namespace {

constexpr size_t KEchantillonPrefixe = 64;

// The prefix of a sample of keys (worth a pass over the keys from a few
// bytes shared on); none from too few keys.
TPrefixeTri ChoisirPrefixe(std::array<const char*, KEchantillonPrefixe> AEchantillon) {
  std::sort(AEchantillon.begin(), AEchantillon.end(),
            [](const char* x, const char* y) { return std::strcmp(x, y) < 0; });
  const char* D = nullptr;
  size_t P = 0;
  // The first and last of sorted keys share what all between them share.
  for (size_t k = 0; k + KEchantillonPrefixe / 2 <= KEchantillonPrefixe; ++k) {
    const char* x = AEchantillon[k];
    const char* y = AEchantillon[k + KEchantillonPrefixe / 2 - 1];
    size_t j = 0;
    while (x[j] != 0 && x[j] == y[j]) ++j;
    if (j > P) {
      P = j;
      D = x;
    }
  }
  if (P < 4) return {};
  return {std::string(D, P)};
}

// The entry of keys ACles whose head is (AHaut, ABas).
TEntreeCourte EntreeCourte(const TPrefixeTri& APrefixe, const char* ACles, uint64_t AHaut,
                           uint64_t ABas, uint32_t ANumero) {
  if (APrefixe.D.empty()) return {AHaut, static_cast<uint32_t>(ABas >> 32), ANumero};
  const size_t P = APrefixe.D.size();
  const int r = std::strncmp(ACles, APrefixe.D.data(), P);
  const TClesTriArticles::TTete t = TClesTriArticles::Tete(r == 0 ? ACles + P : ACles);
  const uint64_t LPart = r < 0 ? 0 : r == 0 ? 1 : 2;
  return {LPart << 56 | t.Haut >> 8, static_cast<uint32_t>(t.Haut << 24 | t.Bas >> 40), ANumero};
}

// The order of the entries: the heads' wherever they differ, then the keys'
// (AClesDe of an entry's Numero), then the articles' numbers (ANumeroDe of
// it): the same whatever the prefix.
template <class C, class N>
auto InferieurCourt(bool AInverse, C AClesDe, N ANumeroDe) {
  return [=](const TEntreeCourte& a, const TEntreeCourte& b) {
    if (a.Haut != b.Haut || a.Bas != b.Bas)
      return (a.Haut != b.Haut ? a.Haut < b.Haut : a.Bas < b.Bas) != AInverse;
    if (const int r = ComparerClesTri(AClesDe(a.Numero), AClesDe(b.Numero)); r != 0)
      return (r < 0) != AInverse;
    return ANumeroDe(a.Numero) < ANumeroDe(b.Numero);
  };
}

// The entries that the load's threads sort at a time, in one block, while
// the next articles are created.
constexpr size_t KEntreesParBloc = 4096;

// Merges the sorted runs ASeries, whose elements are all distinct under
// AInferieur (a strict total order), into AEcrire(rank, element) for the
// ranks of the whole: the output cut into parts at elements sampled from the
// runs, each part merged from the runs' pieces in it, on several threads.
template <class T, class L, class E>
void FusionnerSeries(const std::vector<std::span<const T>>& ASeries, L AInferieur, E AEcrire) {
  size_t n = 0;
  for (const std::span<const T>& s : ASeries) n += s.size();
  if (n == 0) return;
  const size_t LProcesseurs = NombreProcesseursUtilisables();
  const size_t LVoulues = std::clamp<size_t>(n / 16384, 1, 4 * LProcesseurs);
  // The elements that begin the parts after the first: quantiles of a
  // sample of every run.
  std::vector<T> LDebuts;
  if (LVoulues > 1) {
    std::vector<T> LEchantillon;
    for (const std::span<const T>& s : ASeries) {
      const size_t LPris = std::min(s.size(), 1 + 16 * LVoulues * s.size() / n);
      for (size_t k = 0; k < LPris; ++k) LEchantillon.push_back(s[k * s.size() / LPris]);
    }
    std::sort(LEchantillon.begin(), LEchantillon.end(), AInferieur);
    for (size_t t = 1; t < LVoulues; ++t) {
      const T& x = LEchantillon[t * LEchantillon.size() / LVoulues];
      if (LDebuts.empty() || AInferieur(LDebuts.back(), x)) LDebuts.push_back(x);
    }
  }
  const size_t LParts = LDebuts.size() + 1;
  // Where part t begins in run r: the first element not below its start.
  auto Coupe = [&](const std::span<const T>& s, size_t t) -> size_t {
    if (t == 0) return 0;
    if (t == LParts) return s.size();
    return static_cast<size_t>(std::lower_bound(s.begin(), s.end(), LDebuts[t - 1], AInferieur) -
                               s.begin());
  };
  struct TPiece {
    const T* Courant;
    const T* Fin;
  };
  // The greater at the heap's top: the piece whose element is the least.
  auto Apres = [&](const TPiece& a, const TPiece& b) { return AInferieur(*b.Courant, *a.Courant); };
  std::atomic<size_t> LProchaine{0};
  PourTaches(std::min(LParts, LProcesseurs), [&](size_t) {
    std::vector<TPiece> LTas;
    for (size_t t; (t = LProchaine++) < LParts;) {
      LTas.clear();
      size_t o = 0;
      for (const std::span<const T>& s : ASeries) {
        const size_t d = Coupe(s, t), f = Coupe(s, t + 1);
        o += d;
        if (f > d) LTas.push_back({s.data() + d, s.data() + f});
      }
      std::make_heap(LTas.begin(), LTas.end(), Apres);
      while (LTas.size() > 1) {
        std::pop_heap(LTas.begin(), LTas.end(), Apres);
        TPiece& x = LTas.back();
        AEcrire(o++, *x.Courant);
        if (++x.Courant == x.Fin)
          LTas.pop_back();
        else
          std::push_heap(LTas.begin(), LTas.end(), Apres);
      }
      if (!LTas.empty())
        for (const T* p = LTas[0].Courant; p < LTas[0].Fin; ++p) AEcrire(o++, *p);
    }
  });
}

// Eight bytes at a time, then one by one.
uint64_t MelangerOctets(uint64_t h, const char* p, size_t n) {
  size_t k = 0;
  for (; k + 8 <= n; k += 8) {
    uint64_t w;
    std::memcpy(&w, p + k, 8);
    h = (h ^ w) * 0x9E3779B97F4A7C15ull;
    h ^= h >> 32;
  }
  for (; k < n; ++k) h = (h ^ static_cast<uint8_t>(p[k])) * 0x100000001B3ull;
  return h;
}

}  // namespace

TIndexComparaison_* TIndexComparaison_::CreateParChamps(
    TCustomXi* ATable, TFiltreIndex AFiltre, std::unique_ptr<TComparateurChamps> AComparateur) {
  auto* i = CreerNonCompte<TIndexComparaison_>(ATable, std::move(AFiltre));
  i->AttacherParChamps(std::move(AComparateur));
  return i;
}

namespace {

// The comparer orders its values: two values equal to a third are equal
// (collated texts through their sort keys, numbers, bytes); not the short
// strings' locale comparison, nor a comparer of the model's own (durations
// under a tolerance).
bool ComparateurOrdonne(TComparateurValeur c) {
  using B = TBaseComparer;
  return !c || TailleExacte(c) != 0 || c == &B::ComparerTexte || c == &B::ComparerString ||
         c == &B::ComparerTGUID || c == &B::ComparerBlob || c == &B::ComparerDouble ||
         c == &B::ComparerDate || c == &B::ComparerReal || c == &B::ComparerSingle ||
         c == &B::ComparerExtended || c == &B::ComparerMois || c == &B::ComparerTObject;
}

// Equal bytes of a value of the type are equal values, and the reverse: it
// holds no pointer nor text.
bool SansIndirection(const TInfoType* AType) {
  if (!AType) return false;
  switch (AType->Genre) {
    case tkInteger:
    case tkChar:
    case tkWChar:
    case tkEnumeration:
    case tkFloat:
    case tkSet:
    case tkInt64:
      return true;
    case tkArray:
      return SansIndirection(AType->TypeElement);
    case tkRecord:
      return std::all_of(AType->Champs.begin(), AType->Champs.end(),
                         [](const TInfoChampType& c) { return SansIndirection(c.Type); });
    default:
      return false;
  }
}

// The comparer collates texts (French order): its keys are sort keys.
bool EstCollation(TComparateurValeur c) {
  return c == &TBaseComparer::ComparerTexte || c == &TBaseComparer::ComparerString;
}

}  // namespace

void TIndexComparaison_::AttacherParChamps(std::unique_ptr<TComparateurChamps> AComparateur) {
  const std::vector<TypeComparateur>& LComparateurs = AComparateur->Comparateurs();
  FChampsCle = AComparateur->GetChamps();
  // Each list is sized before it is filled, and one that stays empty is never
  // allocated: a base declares some two thousand indexes.
  FClesSuivies = true;
  bool LCollation = false;
  size_t LNbEmpreintes = 0;
  for (const TypeComparateur& c : LComparateurs) {
    if (EstCollation(c.FComparateur))
      LCollation = true;
    else if (TailleExacte(c.FComparateur) != 0)
      ++LNbEmpreintes;
    if (!c.FComparateur) continue;  // compares equal: never moves an entry
    const TInfoType* t = c.FField ? c.FField->TypeInfo() : nullptr;
    if (!(t && t->Genre == tkUString) && !(SansIndirection(t) && t->TailleCpp > 0))
      FClesSuivies = false;
  }
  if (FClesSuivies) {
    FChampsSuivis.reserve(LComparateurs.size());
    for (const TypeComparateur& c : LComparateurs) {
      if (!c.FComparateur) continue;
      const TInfoType* t = c.FField->TypeInfo();
      FChampsSuivis.push_back({c.FOffset, t->Genre == tkUString ? size_t(0) : t->TailleCpp});
    }
  }
  if (Table()) Table()->OublierSuiviHooks();
  // Texts under the French collation are compared on their sort keys; the
  // fields are kept for the sort only when one of them is such a text.
  if (LCollation) FChampsTri.reserve(LComparateurs.size());
  FChampsEmpreinte.reserve(LNbEmpreintes);
  FClesSeules = true;
  for (const TypeComparateur& c : LComparateurs) {
    TChampTri f;
    f.Comparateur = c.FComparateur;
    f.Offset = c.FOffset;
    f.Inverse = c.FInverse;
    if (EstCollation(c.FComparateur)) {
      f.Collation = true;
      f.FlagsLocale = c.FComparateur == &TBaseComparer::ComparerTexte ? NORM_IGNORECASE : 0;
    }
    if (!f.Collation && f.Comparateur) FClesSeules = false;
    if (LCollation) FChampsTri.push_back(f);
    if (f.Collation) {
      FEmpreinteCles = true;
    } else if (const uint8_t t = TailleExacte(c.FComparateur); t != 0) {
      FChampsEmpreinte.push_back({c.FOffset, t});
    }
  }
  FComparaisonOrdonnee =
      std::all_of(LComparateurs.begin(), LComparateurs.end(),
                  [](const TypeComparateur& c) { return ComparateurOrdonne(c.FComparateur); });
  FContexteComparaison = AComparateur.get();
  FComparaison = &TComparateurChamps::Comparer;
  FComparateur = std::move(AComparateur);
  Attacher();
}

TIndexComparaison_* TIndexComparaison_::CreateParFonction(
    TCustomXi* ATable, TFiltreIndex AFiltre, TFonctionComparaisonArticles AComparaison,
    const void* AContexte, std::vector<const TInfoChamp*> AChampsCle) {
  auto* i = CreerNonCompte<TIndexComparaison_>(ATable, std::move(AFiltre));
  i->FChampsCle = std::move(AChampsCle);
  i->FContexteComparaison = AContexte;
  i->FComparaison = AComparaison;
  i->Attacher();
  return i;
}

TIndexComparaison_* TIndexComparaison_::CreateParFonction(TCustomXi* ATable, TFiltreIndex AFiltre,
                                                          TFonctionComparaisonArticles AComparaison,
                                                          const void* AContexte,
                                                          std::vector<const TInfoChamp*> AChampsCle,
                                                          const std::vector<TTriChamp>& ATri) {
  auto* i = CreerNonCompte<TIndexComparaison_>(ATable, std::move(AFiltre));
  i->FChampsCle = std::move(AChampsCle);
  i->FContexteComparaison = AContexte;
  i->FComparaison = AComparaison;
  bool LCles = false;
  for (size_t k = 0; k < ATri.size() && k < i->FChampsCle.size(); ++k) {
    TChampTri f;
    f.Offset = i->FChampsCle[k] ? i->FChampsCle[k]->Offset() : 0;
    f.Comparateur = ATri[k].Comparateur;
    f.Cle = ATri[k].Cle;
    f.Collation = f.Cle != nullptr;
    LCles |= f.Collation;
    i->FChampsTri.push_back(f);
  }
  // Without a key, the comparison decides as it always did. No fingerprint
  // either way: a load never hands the key functions to its threads.
  if (!LCles || i->FChampsTri.size() != i->FChampsCle.size()) i->FChampsTri.clear();
  i->Attacher();
  return i;
}

TIndexComparaisonInterne_* TIndexComparaisonInterne_::CreateParChamps(
    TCustomXi* ATable, TFiltreIndex AFiltre, std::unique_ptr<TComparateurChamps> AComparateur) {
  auto* i = CreerNonCompte<TIndexComparaisonInterne_>(ATable, std::move(AFiltre));
  i->AttacherParChamps(std::move(AComparateur));
  return i;
}

UString TIndexComparaisonInterne_::ToString() const {
  return u"IndexReferencement : " + TIndexComparaison_::ToString();
}

void TIndexComparaison_::Attacher() {
  Table()->AjouterHook(this);
  // Articles already there are taken in at once.
  for (uint32_t n : *Table()) {
    if (!FChampsTri.empty()) {
      FTeteNouvelle = Sonder(Rec(n), 0, FClesNouvelles).Tete;
      PoserClesNouvelles(n);
    }
    if (Mode(Rec(n)) != modeNonIndexe) FEnAttente.Add(n);
  }
  PlacerEnAttente();
}

UString TIndexComparaison_::TexteComparateur() const {
  return FComparateur ? FComparateur->ToString() : UString();
}

// ---------------------------------------------------------------------------
// Sort keys

TIndexComparaison_::TSonde TIndexComparaison_::Sonder(const void* ACle, int ANiveau,
                                                      std::string& AOctets, bool ARecherche) const {
  if (FChampsTri.empty()) return {ACle, nullptr, {}};
  const size_t n = (ANiveau <= 0 || static_cast<size_t>(ANiveau) > FChampsTri.size())
                       ? FChampsTri.size()
                       : static_cast<size_t>(ANiveau);
  AOctets.clear();
  bool LSansTextesEntiers = false;
  for (size_t k = 0; k < n; ++k) {
    const TChampTri& f = FChampsTri[k];
    if (!f.Collation) continue;
    if (f.Cle) {
      f.Cle(FContexteComparaison, static_cast<const char*>(ACle) + f.Offset, AOctets);
      continue;
    }
    const UString& LTexte =
        *reinterpret_cast<const UString*>(static_cast<const char*>(ACle) + f.Offset);
    if (ARecherche)
      LSansTextesEntiers |= AjouterCleTriSansTexteEntier(LTexte, f.FlagsLocale, AOctets);
    else
      AjouterCleTri(LTexte, f.FlagsLocale, AOctets);
  }
  return {ACle, AOctets.data(),
          n > 0 && FChampsTri[0].Collation ? TClesTriArticles::Tete(AOctets.data())
                                           : TClesTriArticles::TTete{},
          0, LSansTextesEntiers};
}

TClesTriArticles::TBloc TIndexComparaison_::BlocClesNouvelles() const {
  auto LBloc = std::make_unique_for_overwrite<char[]>(FClesNouvelles.size());
  std::memcpy(LBloc.get(), FClesNouvelles.data(), FClesNouvelles.size());
  return TClesTriArticles::TBloc(std::move(LBloc));
}

bool TIndexComparaison_::TextesChanges(const void* AAncien, const void* ANouveau) const {
  for (const TChampTri& f : FChampsTri) {
    if (!f.Collation) continue;
    // No text to compare: the keys are computed again.
    if (f.Cle) return true;
    const auto& a = *reinterpret_cast<const UString*>(static_cast<const char*>(AAncien) + f.Offset);
    const auto& b =
        *reinterpret_cast<const UString*>(static_cast<const char*>(ANouveau) + f.Offset);
    if (a != b) return true;
  }
  return false;
}

int TIndexComparaison_::ComparerSondes(const TSonde& A, const TSonde& B, int ANiveau) const {
  if (FChampsTri.empty()) return Comparer(A.Enregistrement, B.Enregistrement, ANiveau);
  const int n = (ANiveau <= 0 || static_cast<size_t>(ANiveau) > FChampsTri.size())
                    ? static_cast<int>(FChampsTri.size())
                    : ANiveau;
  const char* LClesA = A.Cles;
  const char* LClesB = B.Cles;
  for (int k = 0; k < n; ++k) {
    const TChampTri& f = FChampsTri[static_cast<size_t>(k)];
    int r;
    if (f.Collation) {
      // The heads first: the first field's keys mostly differ there.
      if (k == 0 && A.Tete != B.Tete) return (A.Tete < B.Tete) == f.Inverse ? 1 : -1;
      if ((A.SansTextesEntiers || B.SansTextesEntiers) && !f.Cle) {
        // The first parts (strcmp orders as unsigned bytes), then the texts.
        r = std::strcmp(LClesA, LClesB);
        r = r == 0 ? ComparerTextesEntiers(TexteSonde(A, f), TexteSonde(B, f), f.FlagsLocale)
                   : (r > 0) - (r < 0);
      } else {
        r = ComparerClesTri(LClesA, LClesB);
      }
      if (r == 0 && k + 1 < n) {
        LClesA = FinCleTri(LClesA);
        LClesB = FinCleTri(LClesB);
      }
    } else if (f.Comparateur) {
      r = f.Comparateur(static_cast<const char*>(A.Enregistrement) + f.Offset,
                        static_cast<const char*>(B.Enregistrement) + f.Offset);
    } else {
      continue;
    }
    if (r != 0) return f.Inverse ? -r : r;
  }
  return 0;
}

// ---------------------------------------------------------------------------
// Positions

int32_t TIndexComparaison_::Position(const TSonde& ACle, int ANiveau, TypeModeIndexation AMode,
                                     uint32_t ANumero, int32_t ADebut) const {
  return FListe.Stockage().PartitionPoint(ADebut, FListe.Count(), [&](uint32_t e) {
    const int c = ComparerSondes(SondeArticle(e), ACle, ANiveau);
    if (c != 0) return c > 0;
    // Every indexed entry has a mode above 0.
    if (AMode == modeNonIndexe) return true;
    const TypeModeIndexation m = Mode(Rec(e));
    if (m != AMode) return m > AMode;
    return e >= ANumero;
  });
}

bool TIndexComparaison_::VoisinEgal(int32_t APosition, const TSonde& ACle, uint32_t ANumero) const {
  // The entries of an equal key are consecutive around the position: the two
  // neighbours, and the next one out when a neighbour is the article itself.
  const int32_t n = FListe.Count();
  auto Egal = [&](int32_t p) {
    return p >= 0 && p < n && FListe[p] != ANumero &&
           ComparerSondes(SondeArticle(FListe[p]), ACle, 0) == 0;
  };
  auto Lui = [&](int32_t p) { return p >= 0 && p < n && FListe[p] == ANumero; };
  if (Egal(APosition - 1) || Egal(APosition)) return true;
  if (Lui(APosition - 1) && Egal(APosition - 2)) return true;
  if (Lui(APosition) && Egal(APosition + 1)) return true;
  return false;
}

int32_t TIndexComparaison_::PositionExacte(uint32_t ANumero, const TSonde& AArticle,
                                           TypeModeIndexation AMode) {
  const int32_t p = Position(AArticle, 0, AMode, ANumero);
  if (p < FListe.Count() && FListe[p] == ANumero) return p;
  // A key comparison that is not transitive (durations under their
  // tolerance) can leave an entry where the search does not lead: find it
  // in turn, so that it never outlives its article.
  for (int32_t k = 0; k < FListe.Count(); ++k)
    if (FListe[k] == ANumero) return k;
  return -1;
}

void TIndexComparaison_::Localiser(uint32_t ANumero, const TSonde& AArticle,
                                   TypeModeIndexation AMode) {
  FAncienneLocalisation = locNonIndexe;
  if (AMode == modeNonIndexe) return;
  const int32_t LEnAttente = FEnAttente.Find(ANumero);
  if (LEnAttente >= 0) {
    FAncienneLocalisation = locEnAttente;
    FAnciennePosition = LEnAttente;
    return;
  }
  const int32_t p = PositionExacte(ANumero, AArticle, AMode);
  if (p >= 0) {
    FAncienneLocalisation = locListe;
    FAnciennePosition = p;
  }
}

// ---------------------------------------------------------------------------
// Hook behaviour

bool TIndexComparaison_::AvantCreation(uint32_t ANumero, const void* AEnregistrement) {
  FNouveauMode = Mode(AEnregistrement);
  if (FUniquesDifferes && !Table()->EnTransaction()) {
    // Unchecked: every entry waits, its keys set (TerminerUniquesDifferes).
    FTeteNouvelle = Sonder(AEnregistrement, 0, FClesNouvelles).Tete;
    FClesNouvellesPretes = !FChampsTri.empty();
    FCreationDifferee = FNouveauMode == modeUnique;
    return true;
  }
  // A creation in a level would make it real: the level's rollback must find
  // every entry in place.
  if ((FDifferes || FIdentsDifferes) && FNouveauMode == modeUnique && !Table()->EnTransaction()) {
    FClesNouvellesPretes = false;
    FCreationDifferee = true;
    return true;
  }
  TerminerDifferes();
  const TSonde LNouveau = Sonder(AEnregistrement, 0, FClesNouvelles);
  FTeteNouvelle = LNouveau.Tete;
  FClesNouvellesPretes = !FChampsTri.empty();
  FCreationDifferee = false;
  if (FNouveauMode != modeUnique) return true;
  if (FChargement && UniciteParIndexHache()) {
    // The new article is not in the hash index yet: any article found there
    // holds the same key.
    uint32_t LCle;
    std::memcpy(&LCle, static_cast<const char*>(AEnregistrement) + Table()->OffsetIndexHache(), 4);
    if (Table()->ChercherParIndexHache(LCle) != 0) return false;
    FCreationDifferee = true;
    return true;
  }
  if (FEmpreintesActives) {
    FEmpreinteNouvelle = Empreinte(AEnregistrement, LNouveau.Cles);
    switch (ChercherEmpreinte(FEmpreinteNouvelle, LNouveau)) {
      case TypeRechercheEmpreinte::Doublon:
        return false;
      case TypeRechercheEmpreinte::Libre:
        FCreationDifferee = true;
        return true;
      case TypeRechercheEmpreinte::TropDeCollisions:
        // Keys too alike for their fingerprints: placed one by one again.
        ArreterEmpreintes();
        break;
    }
  }
  PlacerEnAttente();
  const int32_t p = Position(LNouveau, 0, modeUnique, ANumero);
  if (VoisinEgal(p, LNouveau, ANumero)) return false;
  FPositionInsertion = p;
  return true;
}

void TIndexComparaison_::GrandirEnregistrementsDifferes(size_t AAjout) {
  std::vector<const void*>& v = FEnregistrementsDifferes;
  if (v.size() + AAjout <= v.capacity() || FPreparations.empty()) return;
  // The preparations read the entries where they are: a larger list takes
  // their place, and this one is kept until the preparations are done.
  std::vector<const void*> LPlusGrande;
  LPlusGrande.reserve(std::max(v.size() + AAjout, 2 * v.capacity()));
  LPlusGrande.assign(v.begin(), v.end());
  FEnregistrementsRetires.push_back(std::move(v));
  v = std::move(LPlusGrande);
}

void TIndexComparaison_::ApresCreation(uint32_t ANumero) {
  if (FDifferes && FCreationDifferee) {
    FNumerosDifferes.push_back(ANumero);
    GrandirEnregistrementsDifferes(1);
    FEnregistrementsDifferes.push_back(Rec(ANumero));
    FEnAttente.Add(ANumero);
    return;
  }
  if (FClesNouvellesPretes) PoserClesNouvelles(ANumero);
  if (FCreationDifferee && FEmpreintesActives) AjouterEmpreinte(FEmpreinteNouvelle, ANumero);
  if (FNouveauMode == modeUnique && !FCreationDifferee) {
    FListe.Insert(FPositionInsertion, ANumero);
    VerifierSiDemande();
  } else if (FNouveauMode != modeNonIndexe) {
    FEnAttente.Add(ANumero);
  }
}

bool TIndexComparaison_::AccepteCreationEnBloc(std::span<const void* const> AEnregistrements) {
  FRangsBlocPrets = false;
  // What AvantCreation then ApresCreation would do for each record: only
  // entries put off, in a load that puts them off...
  if (FDifferes || FIdentsDifferes) {
    if (Table()->EnTransaction()) return false;
    if (EstUniforme()) return Mode(nullptr) == modeUnique;
    for (const void* r : AEnregistrements)
      if (Mode(r) != modeUnique) return false;
    FRangsBloc.resize(AEnregistrements.size());
    std::iota(FRangsBloc.begin(), FRangsBloc.end(), 0u);
    FRangsBlocPrets = true;
    return true;
  }
  // ... or records left out and entries not unique (or unique, in a load
  // that lets them wait unchecked), which wait to be placed, their keys
  // computed for the run at once.
  if (FEmpreintesActives) return false;
  const bool LUniquesAttendent = FUniquesDifferes && !Table()->EnTransaction();
  const bool LUniforme = EstUniforme();
  if (!LUniforme) FRangsBloc.clear();
  for (size_t k = 0; k < AEnregistrements.size(); ++k) {
    const TypeModeIndexation m = Mode(LUniforme ? nullptr : AEnregistrements[k]);
    if (m == modeUnique && !LUniquesAttendent) return false;
    if (LUniforme) break;
    if (m != modeNonIndexe) FRangsBloc.push_back(static_cast<uint32_t>(k));
  }
  FRangsBlocPrets = !LUniforme;
  return true;
}

void TIndexComparaison_::ApresCreationEnBloc(uint32_t APremier,
                                             std::span<const void* const> AEnregistrements) {
  // The numbers of the run that the index takes, in a block each thread
  // keeps: the runs of a load come by the hundred.
  thread_local std::vector<uint32_t> TEntrees;
  TEntrees.clear();
  const bool LUniforme = EstUniforme();
  const bool LTous = LUniforme && Mode(nullptr) != modeNonIndexe;
  if (LTous) {
    TEntrees.resize(AEnregistrements.size());
    std::iota(TEntrees.begin(), TEntrees.end(), APremier);
  } else if (FRangsBlocPrets) {
    // The modes asked when the run was accepted (a failure announces only
    // its first records).
    for (const uint32_t k : FRangsBloc)
      if (k < AEnregistrements.size()) TEntrees.push_back(APremier + k);
  } else if (!LUniforme) {
    for (size_t k = 0; k < AEnregistrements.size(); ++k)
      if (Mode(AEnregistrements[k]) != modeNonIndexe)
        TEntrees.push_back(static_cast<uint32_t>(APremier + k));
  }
  FRangsBlocPrets = false;
  // Every article keeps its keys, as ApresCreation poses them, whether the
  // index takes it or not; those put off get theirs at the load's end.
  if (!FChampsTri.empty() && !FDifferes) PoserClesEnBloc(APremier, AEnregistrements);
  if (TEntrees.empty()) return;
  if (FDifferes) {
    // Both lists were sized for the load when its checks were put off.
    FNumerosDifferes.insert(FNumerosDifferes.end(), TEntrees.begin(), TEntrees.end());
    GrandirEnregistrementsDifferes(TEntrees.size());
    if (LTous) {
      FEnregistrementsDifferes.insert(FEnregistrementsDifferes.end(), AEnregistrements.begin(),
                                      AEnregistrements.end());
    } else {
      for (const uint32_t n : TEntrees)
        FEnregistrementsDifferes.push_back(AEnregistrements[n - APremier]);
    }
  }
  FEnAttente.AddRange(TEntrees);
}

void TIndexComparaison_::PoserClesEnBloc(uint32_t APremier,
                                         std::span<const void* const> AEnregistrements) {
  std::vector<uint32_t> LNumeros(AEnregistrements.size());
  std::iota(LNumeros.begin(), LNumeros.end(), APremier);
  std::vector<TClesTriArticles::TClesPretees> LCles(AEnregistrements.size());
  // One block for the run's keys, which the keys keep.
  std::unique_ptr<char[]> LReserve = ClesDe(AEnregistrements, LCles.data());
  const TClesTriArticles::TPoses LPoses{LNumeros, LCles};
  FCles.AdopterReserve(std::move(LReserve));
  FCles.PoserPlusieurs({&LPoses, 1});
}

bool TIndexComparaison_::UniciteParIndexHache() const {
  if (!EstUniformeUnique() || !FComparateur || !Table()->IndexHache()) return false;
  const auto& c = FComparateur->Comparateurs();
  return c.size() == 1 && c[0].FOffset == Table()->OffsetIndexHache() &&
         (c[0].FComparateur == &TBaseComparer::ComparerCardinal ||
          c[0].FComparateur == &TBaseComparer::ComparerInteger);
}

void TIndexComparaison_::DebutChargement(int32_t ANombrePrevu) {
  FChargement = true;
  FDoublonDiffere = false;
  FEmpreintesActives = (FEmpreinteCles || !FChampsEmpreinte.empty()) && EstUniformeUnique() &&
                       !UniciteParIndexHache() && FListe.Count() == 0 && FEnAttente.Count() == 0;
  FPrevusChargement = 0;
  if (ANombrePrevu <= 0) return;
  // As the article blocks: a forecast only reserves up to 2^20 at once.
  const size_t LPrevus = std::min<size_t>(static_cast<size_t>(ANombrePrevu), size_t(1) << 20);
  FPrevusChargement = LPrevus;
  // The entries waiting to be placed too: grown by halves, they were copied
  // a score of times over a large load.
  if (!EstUniforme() || Mode(nullptr) != modeNonIndexe) {
    const int64_t LAttente = int64_t{FEnAttente.Count()} + int64_t(LPrevus);
    if (LAttente > FEnAttente.Capacity() && LAttente <= INT32_MAX)
      FEnAttente.Grow(static_cast<int32_t>(LAttente));
  }
  if (!FChampsTri.empty()) {
    if (Table()->NbArticles() == 0) FCles.LibererReservesInutilisees();
    FCles.Reserver(static_cast<size_t>(Table()->NbArticles()) + LPrevus);
  }
  // The fingerprints' table is sized for the forecast by its first entry: a
  // loader that puts the checks off from its first article never needs it.
}

void TIndexComparaison_::FinChargement(bool AConstruire) {
  FChargement = false;
  ArreterEmpreintes();
  // The checks put off are made now; the entries that wait are placed by
  // the index's first read, so that a read of the base sorts no index that
  // nothing searches.
  TerminerDifferes();
  (void)AConstruire;
}

bool TIndexComparaison_::DiffererControles() {
  // The entries made since the load began wait by fingerprint: every one is
  // unique and pending, the list empty. Keys that only a text decides
  // between would need the records in the sort's checks: left as they are.
  if (FIdentsDifferes || FUniquesDifferes) return true;
  if (FChargement && UniciteParIndexHache()) {
    // The hash index counts the Idents held twice: a new repeat at the
    // load's end is a creation that the look-up would have refused.
    FixerDiffere(FIdentsDifferes, true);
    FRepetitionsAvant = Table()->IndexHache()->NbRepetitions();
    return true;
  }
  if (FDifferes) return true;
  if (!FChargement) return false;
  if (!FEmpreintesActives || FChampsTri.empty()) {
    // Any other index whose comparison orders the records, none of its
    // entries placed yet: the unique entries wait unchecked with the others,
    // checked by the sort that places them all at the load's end.
    if (!FComparaisonOrdonnee || FListe.Count() != 0 ||
        (EstUniforme() && Mode(nullptr) != modeUnique))
      return false;
    ArreterEmpreintes();
    FixerDiffere(FUniquesDifferes, true);
    return true;
  }
  ArreterEmpreintes();
  FixerDiffere(FDifferes, true);
  // Sized for the load's forecast now: the first creations may come one by
  // one, and the lists then grew by halves, copied each time.
  try {
    FNumerosDifferes.reserve(FPrevusChargement);
    FEnregistrementsDifferes.reserve(FPrevusChargement);
  } catch (const std::bad_alloc&) {
    // Grown as they fill.
  }
  return true;
}

// The keys of a run of the entries put off, computed by the threads of the
// load while it goes on.
class TIndexComparaison_::TPreparationCles final : public TTravailChargement {
 public:
  // ARecs: entries of the index's list of records, which stay where they are
  // until the preparation is done; ANumeros: their articles' numbers.
  TPreparationCles(const TIndexComparaison_& AIndex, size_t ADebut,
                   std::span<const void* const> ARecs, std::vector<uint32_t> ANumeros)
      : FIndex(AIndex),
        FDebut(ADebut),
        FRecs(ARecs),
        FNumeros(std::move(ANumeros)),
        FCles(FRecs.size()),
        FReserves((FRecs.size() + KClesParTranche - 1) / KClesParTranche) {}

  void Avancer() noexcept override {
    const size_t n = FReserves.size();
    for (size_t t; (t = FProchaine++) < n;) {
      try {
        const size_t d = t * KClesParTranche, f = std::min(FRecs.size(), d + KClesParTranche);
        FReserves[t] = FIndex.ClesDe(FRecs.subspan(d, f - d), FCles.data() + d);
      } catch (...) {
        FEchec = true;
      }
      if (++FFaites == n) FFaites.notify_all();
    }
  }
  // Every slice done, those left on this thread; false when one failed.
  bool Finir() noexcept {
    Avancer();
    for (size_t f; (f = FFaites.load()) < FReserves.size();) FFaites.wait(f);
    return !FEchec;
  }
  // Every key computed, none failed (no wait).
  bool ClesFaites() const noexcept { return FFaites.load() == FReserves.size() && !FEchec; }
  size_t Debut() const { return FDebut; }
  size_t Nombre() const { return FRecs.size(); }
  std::span<const TClesTriArticles::TClesPretees> Cles() const { return FCles; }
  std::vector<std::unique_ptr<char[]>>& Reserves() { return FReserves; }

  // --- The sort of its entries by blocks of KEntreesParBloc, once its keys
  // are done and the prefix of the load's entries is given: on the load's
  // threads while the next articles are created, or at the load's end.
  // The load's index is of one collated text and one mode.
  static bool TrierDesEntrees(const TIndexComparaison_& AIndex) {
    return AIndex.FChampsTri.size() == 1 && AIndex.FChampsTri[0].Collation && AIndex.EstUniforme();
  }
  // The prefix chosen from a sample of its keys (ClesFaites); null when a
  // key is missing.
  std::shared_ptr<const TPrefixeTri> ChoisirPrefixe() const {
    const size_t n = FCles.size();
    if (n < 4 * KEchantillonPrefixe) return std::make_shared<const TPrefixeTri>();
    std::array<const char*, KEchantillonPrefixe> LEchantillon;
    for (size_t k = 0; k < KEchantillonPrefixe; ++k) {
      LEchantillon[k] = FCles[k * (n / KEchantillonPrefixe)].Cles;
      if (!LEchantillon[k]) return nullptr;
    }
    return std::make_shared<const TPrefixeTri>(tessaron::ChoisirPrefixe(LEchantillon));
  }
  const std::shared_ptr<const TPrefixeTri>& Prefixe() const { return FPrefixe; }
  // Hands the sort out with its prefix (on the thread that hands the work
  // out, before any thread sorts); false, nothing changed, when memory
  // lacks.
  bool DonnerPrefixe(std::shared_ptr<const TPrefixeTri> APrefixe) noexcept {
    if (FPrefixe) return true;
    try {
      FEntrees.resize(FRecs.size());
    } catch (...) {
      return false;
    }
    FPrefixe = std::move(APrefixe);
    return true;
  }
  void AvancerTri() noexcept {
    if (!FPrefixe || !ClesFaites()) return;
    const size_t n = NombreBlocs();
    for (size_t b; (b = FProchainBloc++) < n;) {
      if (!TrierBloc(b)) FTriEchec = true;
      if (++FBlocsFaits == n) FBlocsFaits.notify_all();
    }
  }
  // Every block sorted, those left on this thread; false when the sort was
  // not handed out or could not be made.
  bool FinirTri() noexcept {
    if (!FPrefixe || !ClesFaites()) return false;
    AvancerTri();
    for (size_t f; (f = FBlocsFaits.load()) < NombreBlocs();) FBlocsFaits.wait(f);
    return !FTriEchec;
  }
  size_t NombreBlocs() const { return (FRecs.size() + KEntreesParBloc - 1) / KEntreesParBloc; }
  // The entries, in order by blocks of KEntreesParBloc (FinirTri).
  std::span<const TEntreeCourte> Entrees() const { return FEntrees; }

  // The pending entries in the index's order into ANumeros (empty): the
  // blocks that the preparations APreparations sorted, the other entries
  // (those put off, ANumerosDifferes, that no preparation sorted, and those
  // pending before them) sorted here by blocks, all of them merged. False,
  // nothing given, when the last entries pending are not those put off, an
  // article is missing or has no keys. The keys are placed.
  static bool TrierParBlocs(const TIndexComparaison_& AIndex,
                            const std::vector<std::shared_ptr<TPreparationCles>>& APreparations,
                            std::span<const uint32_t> ANumerosDifferes,
                            std::vector<uint32_t>& ANumeros);

 private:
  bool TrierBloc(size_t b) noexcept {
    try {
      const size_t d = b * KEntreesParBloc, f = std::min(FRecs.size(), d + KEntreesParBloc);
      // Each entry's rank in the preparation as its number meanwhile.
      for (size_t k = d; k < f; ++k) {
        const TClesTriArticles::TClesPretees& c = FCles[k];
        if (!c.Cles) return false;
        FEntrees[k] = EntreeCourte(*FPrefixe, c.Cles, c.Haut, c.Bas, static_cast<uint32_t>(k));
      }
      thread_local std::vector<TEntreeCourte> LTampon;
      LTampon.resize(f - d);
      const TEntreeCourte* r = TrierStable(
          FEntrees.data() + d, FEntrees.data() + f, LTampon.data(),
          InferieurCourt(
              FIndex.FChampsTri[0].Inverse, [this](uint32_t k) { return FCles[k].Cles; },
              [this](uint32_t k) { return FNumeros[k]; }));
      if (r != FEntrees.data() + d) std::copy(r, r + (f - d), FEntrees.data() + d);
      for (size_t k = d; k < f; ++k) FEntrees[k].Numero = FNumeros[FEntrees[k].Numero];
      return true;
    } catch (...) {
      return false;
    }
  }

  const TIndexComparaison_& FIndex;
  const size_t FDebut;
  const std::span<const void* const> FRecs;
  const std::vector<uint32_t> FNumeros;
  // Written by the slices before they are read.
  std::vector<TClesTriArticles::TClesPretees,
              TAllocateurMemoireGrandeBrute<TClesTriArticles::TClesPretees>>
      FCles;
  std::vector<std::unique_ptr<char[]>> FReserves;  // one per slice
  std::atomic<size_t> FProchaine{0}, FFaites{0};
  std::atomic<bool> FEchec{false};
  // The sort.
  std::shared_ptr<const TPrefixeTri> FPrefixe;
  std::vector<TEntreeCourte, TAllocateurMemoireGrandeBrute<TEntreeCourte>> FEntrees;
  std::atomic<size_t> FProchainBloc{0}, FBlocsFaits{0};
  std::atomic<bool> FTriEchec{false};
};

namespace {

// The keys of the entries put off since the last work, and the sort of those
// of the work before, at once.
class TTravauxCles final : public TTravailChargement {
 public:
  TTravauxCles(std::shared_ptr<TTravailChargement> ACles, std::function<void()> ATri)
      : FCles(std::move(ACles)), FTri(std::move(ATri)) {}
  void Avancer() noexcept override {
    FTri();
    if (FCles) FCles->Avancer();
  }

 private:
  std::shared_ptr<TTravailChargement> FCles;
  std::function<void()> FTri;
};

}  // namespace

std::shared_ptr<TTravailChargement> TIndexComparaison_::TravailChargement() {
  // The entries of the last preparation, its keys done, sorted meanwhile,
  // with the prefix that the first one's keys gave.
  std::shared_ptr<TPreparationCles> LTri;
  if (!FPreparations.empty() && TPreparationCles::TrierDesEntrees(*this) &&
      !FPreparations.back()->Prefixe() && FPreparations.back()->ClesFaites()) {
    std::shared_ptr<const TPrefixeTri> LPrefixe = FPreparations.front()->Prefixe();
    if (!LPrefixe && FPreparations.front()->ClesFaites())
      LPrefixe = FPreparations.front()->ChoisirPrefixe();
    if (LPrefixe && FPreparations.back()->DonnerPrefixe(std::move(LPrefixe)))
      LTri = FPreparations.back();
    // The first one's prefix is kept with it.
    if (LTri && !FPreparations.front()->Prefixe())
      FPreparations.front()->DonnerPrefixe(LTri->Prefixe());
  }
  std::shared_ptr<TPreparationCles> LCles;
  // A few entries are left to the load's end, as are all of them when their
  // records went astray (a failed allocation between the two lists).
  if (FDifferes && FNumerosDifferes.size() - FPrepares >= KClesParTranche &&
      FEnregistrementsDifferes.size() == FNumerosDifferes.size()) {
    // The records' list grows meanwhile, never in place of those entries
    // (GrandirEnregistrementsDifferes).
    LCles = std::make_shared<TPreparationCles>(
        *this, FPrepares, std::span<const void* const>(FEnregistrementsDifferes).subspan(FPrepares),
        std::vector<uint32_t>(FNumerosDifferes.begin() + static_cast<std::ptrdiff_t>(FPrepares),
                              FNumerosDifferes.end()));
    FPreparations.push_back(LCles);
    FPrepares = FNumerosDifferes.size();
  }
  if (!LTri) return LCles;
  return std::make_shared<TTravauxCles>(LCles, [LTri] { LTri->AvancerTri(); });
}

bool TIndexComparaison_::TPreparationCles::TrierParBlocs(
    const TIndexComparaison_& AIndex,
    const std::vector<std::shared_ptr<TPreparationCles>>& APreparations,
    std::span<const uint32_t> ANumerosDifferes, std::vector<uint32_t>& ANumeros) {
  // The entries pending: some before (created before the checks were put
  // off), then those put off.
  const std::span<const uint32_t> LEnAttente = AIndex.FEnAttente.Stockage().Vue();
  const size_t N = LEnAttente.size();
  if (!TrierDesEntrees(AIndex) || N < 2 * 16384 || N < ANumerosDifferes.size() ||
      APreparations.empty())
    return false;
  const size_t LAvant = N - ANumerosDifferes.size();
  // The prefix that the preparations were given, else the first one's.
  std::shared_ptr<const TPrefixeTri> LPrefixe;
  for (const auto& p : APreparations)
    if (!LPrefixe) LPrefixe = p->Prefixe();
  if (!LPrefixe && APreparations.front()->ClesFaites())
    LPrefixe = APreparations.front()->ChoisirPrefixe();
  if (!LPrefixe) return false;
  // The last entries pending are those put off, in the same order, and each
  // one's article is there.
  std::atomic<bool> LAutres{false};
  PourTranches(N, 16384, [&](size_t ADebut, size_t AFin) {
    for (size_t k = ADebut; k < AFin && !LAutres.load(std::memory_order_relaxed); ++k)
      if ((k >= LAvant && LEnAttente[k] != ANumerosDifferes[k - LAvant]) ||
          !AIndex.Rec(LEnAttente[k]))
        LAutres = true;
  });
  if (LAutres) return false;
  // The blocks that the preparations have not sorted yet, on several threads.
  std::vector<TPreparationCles*> LTriees;
  size_t LBlocsRestants = 0;
  for (const auto& p : APreparations)
    if (p->Debut() + p->Nombre() <= ANumerosDifferes.size() && p->ClesFaites() &&
        p->DonnerPrefixe(LPrefixe) && p->Prefixe() == LPrefixe) {
      LTriees.push_back(p.get());
      LBlocsRestants += p->NombreBlocs();
    }
  const size_t LProcesseurs = NombreProcesseursUtilisables();
  if (LBlocsRestants > 0)
    PourTaches(std::min(LProcesseurs, LBlocsRestants), [&](size_t) {
      for (TPreparationCles* p : LTriees) p->AvancerTri();
    });
  // The runs in order of the entries pending, each one sorted by a
  // preparation or here, by blocks.
  struct TBloc {
    size_t Debut, Fin;
    const TPreparationCles* Preparation;  // null: sorted here
  };
  std::vector<TBloc> LBlocs;
  auto Couvrir = [&](size_t ADebut, size_t AFin, const TPreparationCles* APreparation) {
    for (size_t d = ADebut; d < AFin; d += KEntreesParBloc)
      LBlocs.push_back({d, std::min(AFin, d + KEntreesParBloc), APreparation});
  };
  size_t LCouvert = 0;
  for (TPreparationCles* p : LTriees) {
    const size_t LDebut = LAvant + p->Debut();
    if (LDebut < LCouvert || !p->FinirTri()) continue;
    Couvrir(LCouvert, LDebut, nullptr);
    Couvrir(LDebut, LDebut + p->Nombre(), p);
    LCouvert = LDebut + p->Nombre();
  }
  Couvrir(LCouvert, N, nullptr);
  // The entries of the blocks sorted here, one after the other.
  std::vector<size_t> LPlaces(LBlocs.size());
  size_t LIci = 0;
  for (size_t b = 0; b < LBlocs.size(); ++b)
    if (!LBlocs[b].Preparation) {
      LPlaces[b] = LIci;
      LIci += LBlocs[b].Fin - LBlocs[b].Debut;
    }
  std::vector<TEntreeCourte, TAllocateurMemoireGrandeBrute<TEntreeCourte>> LEntrees(LIci);
  // The keys are placed, and only read: the sort may share them between
  // threads.
  const auto LInferieur = InferieurCourt(
      AIndex.FChampsTri[0].Inverse,
      [&AIndex](uint32_t n) { return AIndex.FCles.Cles(n).Bloc.get(); },
      [](uint32_t n) { return n; });
  std::vector<std::span<const TEntreeCourte>> LSeries(LBlocs.size());
  std::atomic<bool> LSansCles{false};
  std::atomic<size_t> LProchain{0};
  PourTaches(std::min(LProcesseurs, LBlocs.size()), [&](size_t) {
    std::vector<TEntreeCourte> LTampon;
    for (size_t b; (b = LProchain++) < LBlocs.size();) {
      const TBloc& x = LBlocs[b];
      if (x.Preparation) {
        const size_t LDebut = LAvant + x.Preparation->Debut();
        LSeries[b] = x.Preparation->Entrees().subspan(x.Debut - LDebut, x.Fin - x.Debut);
        continue;
      }
      TEntreeCourte* d = LEntrees.data() + LPlaces[b];
      bool LCles = true;
      for (size_t k = x.Debut; k < x.Fin && LCles; ++k) {
        const uint32_t n = LEnAttente[k];
        const TClesTriArticles::TCles& c = AIndex.FCles.Cles(n);
        LCles = static_cast<bool>(c.Bloc);
        if (LCles)
          d[k - x.Debut] = EntreeCourte(*LPrefixe, c.Bloc.get(), c.Tete.Haut, c.Tete.Bas, n);
      }
      if (!LCles) {
        LSansCles = true;
        continue;
      }
      LTampon.resize(x.Fin - x.Debut);
      const TEntreeCourte* r = TrierStable(d, d + (x.Fin - x.Debut), LTampon.data(), LInferieur);
      if (r != d) std::copy(r, r + (x.Fin - x.Debut), d);
      LSeries[b] = std::span<const TEntreeCourte>(d, x.Fin - x.Debut);
    }
  });
  // An article without keys is compared by the probes.
  if (LSansCles) return false;
  // Merged at once into the numbers.
  ANumeros.resize(N);
  FusionnerSeries(LSeries, LInferieur,
                  [&](size_t k, const TEntreeCourte& e) { ANumeros[k] = e.Numero; });
  return true;
}

void TIndexComparaison_::OublierPreparations() {
  for (const std::shared_ptr<TPreparationCles>& p : FPreparations) p->Finir();
  FPreparations.clear();
  FEnregistrementsRetires.clear();
  FPrepares = 0;
}

std::unique_ptr<char[]> TIndexComparaison_::ClesDe(std::span<const void* const> ARecs,
                                                   TClesTriArticles::TClesPretees* ACles) const {
  std::string LOctets, LTranche;
  std::vector<size_t> LDebuts(ARecs.size());
  for (size_t k = 0; k < ARecs.size(); ++k) {
    const TSonde s = Sonder(ARecs[k], 0, LOctets);
    ACles[k].Haut = s.Tete.Haut;
    ACles[k].Bas = s.Tete.Bas;
    LDebuts[k] = LTranche.size();
    LTranche.append(LOctets);
  }
  auto LReserve = std::make_unique_for_overwrite<char[]>(std::max<size_t>(LTranche.size(), 1));
  std::memcpy(LReserve.get(), LTranche.data(), LTranche.size());
  for (size_t k = 0; k < ARecs.size(); ++k) ACles[k].Cles = LReserve.get() + LDebuts[k];
  return LReserve;
}

void TIndexComparaison_::FixerDiffere(bool& ADrapeau, bool AValeur) {
  if (ADrapeau == AValeur) return;
  ADrapeau = AValeur;
  if (Table()) Table()->CompterTravailDiffere(AValeur ? 1 : -1);
}

void TIndexComparaison_::TerminerUniquesDifferes() {
  FixerDiffere(FUniquesDifferes, false);
  // In order, the entries of one key are neighbours: where one of them is
  // unique, the later one made would have been refused (or this one was).
  // Mostly read in the index's order: one pass over the pending entries
  // tells it, else one sort.
  const auto Doublon = [](int c, TypeModeIndexation a, TypeModeIndexation b) {
    return c == 0 && (a == modeUnique || b == modeUnique);
  };
  std::vector<uint32_t> LTries;
  LTries.reserve(static_cast<size_t>(FEnAttente.Count()));
  bool LDansLOrdre = true;
  TSonde LPrecedente{};
  TypeModeIndexation LModePrecedent = modeNonIndexe;
  for (const uint32_t n : FEnAttente) {
    const void* r = Rec(n);
    if (!r) continue;
    const TypeModeIndexation m = Mode(r);
    if (m == modeNonIndexe) continue;
    const TSonde LSonde = SondeArticle(n, r);
    if (!LTries.empty()) {
      const int c = ComparerSondes(LPrecedente, LSonde, 0);
      if (Doublon(c, LModePrecedent, m)) {
        FDoublonDiffere = true;
        return;
      }
      if (c > 0 || (c == 0 && LModePrecedent > m)) {
        LDansLOrdre = false;
        break;
      }
    }
    LTries.push_back(n);
    LPrecedente = LSonde;
    LModePrecedent = m;
  }
  if (!LDansLOrdre) {
    LTries.clear();
    if (!TrierEnAttenteUnTexte(LTries)) TrierEnAttente(LTries);
    // Each record's mode asked once: a filter may be dear.
    const void* a = LTries.empty() ? nullptr : Rec(LTries[0]);
    TypeModeIndexation ma = a ? Mode(a) : modeNonIndexe;
    for (size_t k = 1; k < LTries.size(); ++k) {
      const void* b = Rec(LTries[k]);
      const TypeModeIndexation mb = Mode(b);
      if (ma == modeUnique || mb == modeUnique) {
        const int c = ComparerSondes(SondeArticle(LTries[k - 1], a), SondeArticle(LTries[k], b), 0);
        if (Doublon(c, ma, mb)) {
          FDoublonDiffere = true;
          return;
        }
      }
      a = b;
      ma = mb;
    }
  }
  if (FListe.Count() != 0 || OptionsLibrairies().xi.verifindexes) return;
  FListe.AppendRange(LTries);
  FEnAttente.Clear();
}

void TIndexComparaison_::TerminerDifferes() {
  if (FUniquesDifferes) TerminerUniquesDifferes();
  if (FIdentsDifferes) {
    FixerDiffere(FIdentsDifferes, false);
    const TIndexHacheNumeros* h = Table()->IndexHache();
    if (!h || h->NbRepetitions() > FRepetitionsAvant) FDoublonDiffere = true;
  }
  if (!FDifferes) return;
  FixerDiffere(FDifferes, false);
  // The preparations read the list of records where it is: all done first,
  // before anything here may raise.
  for (const std::shared_ptr<TPreparationCles>& p : FPreparations) p->Finir();
  std::vector<uint32_t> LNumeros;
  LNumeros.swap(FNumerosDifferes);
  std::vector<const void*> LEnregistrements;
  LEnregistrements.swap(FEnregistrementsDifferes);
  const size_t LNombre = LNumeros.size();
  if (LEnregistrements.size() != LNombre) {
    LEnregistrements.resize(LNombre);
    for (size_t k = 0; k < LNombre; ++k) LEnregistrements[k] = Rec(LNumeros[k]);
  }
  const std::span<const uint32_t> LTous(LNumeros);
  // The keys that the load's threads computed ahead; the runs left to
  // compute (those of a preparation that failed, then the last ones).
  std::vector<std::pair<size_t, size_t>> LReste;
  std::vector<TClesTriArticles::TPoses> LPoses;
  // Kept until their keys are placed.
  std::vector<std::shared_ptr<TPreparationCles>> LPreparations;
  LPreparations.swap(FPreparations);
  for (const std::shared_ptr<TPreparationCles>& p : LPreparations) {
    const size_t LDebut = std::min(p->Debut(), LNombre),
                 LFin = std::min(p->Debut() + p->Nombre(), LNombre);
    if (!p->Finir() || LFin - LDebut != p->Nombre()) {
      LReste.emplace_back(LDebut, LFin);
      continue;
    }
    for (std::unique_ptr<char[]>& r : p->Reserves())
      if (r) FCles.AdopterReserve(std::move(r));
    LPoses.push_back({LTous.subspan(LDebut, LFin - LDebut), p->Cles()});
  }
  // Every preparation is done with the records.
  FEnregistrementsRetires.clear();
  LReste.emplace_back(std::min(FPrepares, LNombre), LNombre);
  FPrepares = 0;
  // The keys of the runs left, one after the other (only those: sized for
  // all the entries, the array's last pages were faulted in by every thread
  // at once). Sized unwritten: each slice fills its own part.
  std::vector<size_t> LPlaces;
  size_t LAFaire = 0;
  for (const auto& [d, f] : LReste) {
    LPlaces.push_back(LAFaire);
    LAFaire += f - d;
  }
  std::vector<TClesTriArticles::TClesPretees,
              TAllocateurMemoireGrandeBrute<TClesTriArticles::TClesPretees>>
      LCles(LAFaire);
  // Each key depends on its record only. A slice's keys share one block,
  // which the keys keep (one allocation, and one release, for thousands).
  struct TTranche {
    size_t Debut, Fin, Place;
  };
  std::vector<TTranche> LTranches;
  for (size_t r = 0; r < LReste.size(); ++r) {
    const auto [d, f] = LReste[r];
    for (size_t k = d; k < f; k += KClesParTranche)
      LTranches.push_back({k, std::min(f, k + KClesParTranche), LPlaces[r] + (k - d)});
  }
  std::vector<std::unique_ptr<char[]>> LReserves(LTranches.size());
  auto Tranche = [&](size_t t) {
    const TTranche& x = LTranches[t];
    LReserves[t] = ClesDe(std::span(LEnregistrements).subspan(x.Debut, x.Fin - x.Debut),
                          LCles.data() + x.Place);
  };
  // Slices taken in turn by the threads free: one slowed by another
  // process's work on its processor leaves the rest to the others.
  std::atomic<size_t> LProchaine{0};
  if (!LTranches.empty())
    PourTranches(std::min(LTranches.size(), NombreProcesseursUtilisables()), 1,
                 [&](size_t, size_t) {
                   for (size_t t; (t = LProchaine++) < LTranches.size();) Tranche(t);
                 });
  for (auto& r : LReserves) FCles.AdopterReserve(std::move(r));
  for (size_t r = 0; r < LReste.size(); ++r) {
    const auto [d, f] = LReste[r];
    if (f > d)
      LPoses.push_back({LTous.subspan(d, f - d), std::span(LCles).subspan(LPlaces[r], f - d)});
  }
  FCles.PoserPlusieurs(LPoses);
  // Sorted, two entries of one key are neighbours: the first one created
  // would have been kept, the other refused.
  std::vector<uint32_t> LTries;
  if (!TPreparationCles::TrierParBlocs(*this, LPreparations, LTous, LTries) &&
      !TrierEnAttenteUnTexte(LTries))
    TrierEnAttente(LTries);
  if (VoisinsEgaux(LTries)) {
    FDoublonDiffere = true;
    return;
  }
  if (FListe.Count() != 0 || OptionsLibrairies().xi.verifindexes) return;
  FListe.AppendRange(LTries);
  FEnAttente.Clear();
}

bool TIndexComparaison_::VoisinsEgaux(const std::vector<uint32_t>& ANumeros) const {
  if (ANumeros.size() < 2) return false;
  // The probes of articles read their keys and records only.
  std::atomic<bool> LEgaux{false};
  PourTranches(ANumeros.size() - 1, 16384, [&](size_t ADebut, size_t AFin) {
    for (size_t k = ADebut; k < AFin && !LEgaux.load(std::memory_order_relaxed); ++k)
      if (ComparerSondes(SondeArticle(ANumeros[k]), SondeArticle(ANumeros[k + 1]), 0) == 0)
        LEgaux = true;
  });
  return LEgaux;
}

uint64_t TIndexComparaison_::Empreinte(const void* AEnregistrement, const char* ACles) const {
  uint64_t h = 0xCBF29CE484222325ull;
  if (FEmpreinteCles && ACles) {
    const char* p = ACles;
    for (const TChampTri& f : FChampsTri) {
      if (!f.Collation) continue;
      // Equal keys have equal first parts.
      h = MelangerOctets(h, p, std::strlen(p) + 1);
      p = FinCleTri(p);
    }
  }
  for (const TChampEmpreinte& c : FChampsEmpreinte)
    h = MelangerOctets(h, static_cast<const char*>(AEnregistrement) + c.Offset, c.Taille);
  h ^= h >> 31;
  h *= 0x9E3779B97F4A7C15ull;
  return h ^ (h >> 29);
}

namespace {

uint32_t MarqueEmpreinte(uint64_t AEmpreinte) {
  return static_cast<uint32_t>(AEmpreinte >> 32);
}

// The fingerprints' array: LTaille slots (a power of two), then a filter of
// LTaille / 16 words small enough to stay in the processor's cache, where
// each fingerprint entered sets two bits of one word. A fingerprint missing
// either is new without a read of the slots, mostly out of the cache.
size_t PlacesEmpreintes(size_t ATaille) {
  return ATaille / 17 * 16;
}

// The filter's word and its two bits for a fingerprint, from its bits mixed
// again: the slot's low bits are taken by the table already.
struct TBitsFiltre {
  size_t Mot;
  uint64_t Masque;
};
TBitsFiltre BitsFiltre(uint64_t AEmpreinte, size_t APlaces) {
  const uint64_t g = (AEmpreinte ^ (AEmpreinte >> 27)) * 0xD6E8FEB86659FD93ull;
  return {APlaces + (static_cast<size_t>(g >> 32) & (APlaces / 16 - 1)),
          (uint64_t(1) << (g & 63)) | (uint64_t(1) << ((g >> 6) & 63))};
}

}  // namespace

TIndexComparaison_::TypeRechercheEmpreinte TIndexComparaison_::ChercherEmpreinte(
    uint64_t AEmpreinte, const TSonde& ANouveau) const {
  if (FEmpreintes.empty()) return TypeRechercheEmpreinte::Libre;
  const size_t LPlaces = PlacesEmpreintes(FEmpreintes.size());
  const TBitsFiltre f = BitsFiltre(AEmpreinte, LPlaces);
  if ((FEmpreintes[f.Mot] & f.Masque) != f.Masque) {
    // Its entry will look for a free slot from there: the read starts now,
    // while the other hooks approve the creation.
    __builtin_prefetch(&FEmpreintes[AEmpreinte & (LPlaces - 1)]);
    return TypeRechercheEmpreinte::Libre;
  }
  // A fingerprint shared by many keys that differ would make every creation
  // compare with them all.
  constexpr int KCollisionsMax = 16;
  int LCollisions = 0;
  const uint32_t LMarque = MarqueEmpreinte(AEmpreinte);
  const size_t LMasque = LPlaces - 1;
  for (size_t i = AEmpreinte & LMasque;; i = (i + 1) & LMasque) {
    const uint64_t c = FEmpreintes[i];
    const auto n = static_cast<uint32_t>(c);
    if (n == 0) return TypeRechercheEmpreinte::Libre;
    if (MarqueEmpreinte(c) != LMarque) continue;
    if (ComparerSondes(SondeArticle(n), ANouveau, 0) == 0) return TypeRechercheEmpreinte::Doublon;
    if (++LCollisions > KCollisionsMax) return TypeRechercheEmpreinte::TropDeCollisions;
  }
}

void TIndexComparaison_::AjouterEmpreinte(uint64_t AEmpreinte, uint32_t ANumero) {
  // At most half full. The slots keep only the fingerprints' high bits:
  // those of the articles in place are computed again from their records.
  if ((FNbEmpreintes + 1) * 2 > PlacesEmpreintes(FEmpreintes.size())) {
    std::vector<uint64_t, TAllocateurMemoireGrande<uint64_t>> LAnciennes;
    LAnciennes.swap(FEmpreintes);
    const size_t LAnciennesPlaces = PlacesEmpreintes(LAnciennes.size());
    DimensionnerEmpreintes(
        std::max<size_t>({512, LAnciennesPlaces, LAnciennes.empty() ? FPrevusChargement : 0}));
    for (size_t k = 0; k < LAnciennesPlaces; ++k) {
      const auto n = static_cast<uint32_t>(LAnciennes[k]);
      if (n != 0) AjouterEmpreinte(Empreinte(Rec(n), FCles.Cles(n).Bloc.get()), n);
    }
  }
  const size_t LPlaces = PlacesEmpreintes(FEmpreintes.size());
  const size_t LMasque = LPlaces - 1;
  size_t i = AEmpreinte & LMasque;
  while (FEmpreintes[i] != 0) i = (i + 1) & LMasque;
  FEmpreintes[i] = uint64_t(MarqueEmpreinte(AEmpreinte)) << 32 | ANumero;
  const TBitsFiltre f = BitsFiltre(AEmpreinte, LPlaces);
  FEmpreintes[f.Mot] |= f.Masque;
  ++FNbEmpreintes;
}

void TIndexComparaison_::DimensionnerEmpreintes(size_t ANombre) {
  // A power of two, at least twice the entries.
  size_t LTaille = 1024;
  while (LTaille / 2 < ANombre) LTaille *= 2;
  FNbEmpreintes = 0;
  // The filter has eight bits per entry at least: a few in a hundred new
  // fingerprints read the slots.
  FEmpreintes.assign(LTaille + LTaille / 16, 0);
}

void TIndexComparaison_::ArreterEmpreintes() {
  FEmpreintesActives = false;
  FNbEmpreintes = 0;
  std::vector<uint64_t, TAllocateurMemoireGrande<uint64_t>>().swap(FEmpreintes);
}

bool TIndexComparaison_::AvantModification(uint32_t ANumero, const void* AAncien,
                                           const void* ANouveau) {
  TerminerDifferes();
  FNouveauMode = Mode(ANouveau);
  const TypeModeIndexation LAncienMode = Mode(AAncien);
  const TSonde LAncien = SondeArticle(ANumero, AAncien);
  // A record changed in place is its own old record (equal, as it always
  // was): only its keys are rebuilt.
  FClesNouvellesPretes =
      !FChampsTri.empty() && (AAncien == ANouveau || TextesChanges(AAncien, ANouveau));
  const TSonde LNouveau = FClesNouvellesPretes ? Sonder(ANouveau, 0, FClesNouvelles)
                                               : TSonde{ANouveau, LAncien.Cles, LAncien.Tete};
  FTeteNouvelle = LNouveau.Tete;
  // The fingerprints stay right only while their articles keep their keys.
  if (FEmpreintesActives && (AAncien == ANouveau || ComparerSondes(LAncien, LNouveau, 0) != 0))
    ArreterEmpreintes();
  if (FNouveauMode == LAncienMode && (LAncienMode == modeNonIndexe || AAncien == ANouveau ||
                                      ComparerSondes(LAncien, LNouveau, 0) == 0)) {
    FAncienneLocalisation = locInchange;
    return true;
  }
  if (FNouveauMode == modeUnique) PlacerEnAttente();
  Localiser(ANumero, LAncien, LAncienMode);
  if (FNouveauMode == modeUnique) {
    const int32_t p = Position(LNouveau, 0, modeUnique, ANumero);
    // The article's own entry never makes a duplicate of itself.
    if (VoisinEgal(p, LNouveau, ANumero)) return false;
    FPositionInsertion = p;
  }
  return true;
}

bool TIndexComparaison_::ModificationSansEffet(const void* AAncien, const void* ANouveau) const {
  // Put-off work reads the records: it is done before any change.
  if (!FClesSuivies || FDifferes || FIdentsDifferes) return false;
  const auto* a = static_cast<const char*>(AAncien);
  const auto* b = static_cast<const char*>(ANouveau);
  for (const TChampSuivi& c : FChampsSuivis) {
    if (c.Taille == 0) {
      if (*reinterpret_cast<const UString*>(a + c.Offset) !=
          *reinterpret_cast<const UString*>(b + c.Offset))
        return false;
    } else if (std::memcmp(a + c.Offset, b + c.Offset, c.Taille) != 0) {
      return false;
    }
  }
  return EstUniforme() || Mode(AAncien) == Mode(ANouveau);
}

void TIndexComparaison_::ApresModification(uint32_t ANumero) {
  if (FClesNouvellesPretes) PoserClesNouvelles(ANumero);
  switch (FAncienneLocalisation) {
    case locInchange:
      return;
    case locEnAttente:
      if (FNouveauMode == modeNonUnique) return;
      FEnAttente.Delete(FAnciennePosition);
      break;
    case locListe:
      if (FNouveauMode == modeUnique) {
        const int32_t LVers = FPositionInsertion - (FAnciennePosition < FPositionInsertion ? 1 : 0);
        FListe.MovePos(FAnciennePosition, LVers);
        VerifierSiDemande();
        return;
      }
      FListe.Delete(FAnciennePosition);
      break;
    default:
      break;
  }
  if (FNouveauMode == modeUnique) {
    FListe.Insert(FPositionInsertion, ANumero);
    VerifierSiDemande();
  } else if (FNouveauMode == modeNonUnique) {
    FEnAttente.Add(ANumero);
  }
}

bool TIndexComparaison_::AvantSuppression(uint32_t ANumero, const void* AEnregistrement) {
  TerminerDifferes();
  ArreterEmpreintes();
  Localiser(ANumero, SondeArticle(ANumero, AEnregistrement), Mode(AEnregistrement));
  return true;
}

void TIndexComparaison_::ApresSuppression(uint32_t ANumero) {
  if (FAncienneLocalisation == locEnAttente)
    FEnAttente.Delete(FAnciennePosition);
  else if (FAncienneLocalisation == locListe)
    FListe.Delete(FAnciennePosition);
  FCles.Poser(ANumero, nullptr);
}

void TIndexComparaison_::Vider() {
  ArreterEmpreintes();
  FixerDiffere(FDifferes, false);
  FixerDiffere(FIdentsDifferes, false);
  FixerDiffere(FUniquesDifferes, false);
  OublierPreparations();
  FNumerosDifferes.clear();
  FEnregistrementsDifferes.clear();
  FDoublonDiffere = false;
  FEnAttente.Clear();
  FListe.Clear();
  FCles.Vider();
}

std::unique_ptr<TCopieHookXi> TIndexComparaison_::InitTrans() {
  TerminerDifferes();
  FListe.InitTrans();
  FEnAttente.InitTrans();
  FCles.InitTrans();
  return nullptr;
}

void TIndexComparaison_::Commit(TCopieHookXi*) {
  FListe.Commit();
  FEnAttente.Commit();
  FCles.Commit();
}

void TIndexComparaison_::Rollback(TCopieHookXi*) {
  TerminerDifferes();
  // A rollback may take back articles that the fingerprints name.
  ArreterEmpreintes();
  FEnAttente.Rollback();
  FListe.Rollback();
  FCles.Rollback();
}

// ---------------------------------------------------------------------------
// Placing the pending entries

void TIndexComparaison_::Placer() {
  TerminerDifferes();
  VerifierSiDemande();
  const bool LVerifier = OptionsLibrairies().xi.verifindexes;
  if (FListe.Count() == 0 && !LVerifier && PlacerDansLOrdre()) return;
  std::vector<uint32_t> LNumeros;
  if (!TrierEnAttenteUnTexte(LNumeros)) TrierEnAttente(LNumeros);
  if (FListe.Count() == 0 && !LVerifier) {
    FListe.AppendRange(LNumeros);
    FEnAttente.Clear();
    return;
  }
  // Each search starts where the previous entry went.
  const bool LPlusieurs = LNumeros.size() > 1;
  int32_t LDebut = 0;
  for (const uint32_t n : LNumeros) {
    const void* r = Rec(n);
    const TypeModeIndexation m = Mode(r);
    const int32_t p = Position(SondeArticle(n, r), 0, m, n, LPlusieurs ? LDebut : 0);
    FListe.Insert(p, n);
    LDebut = p + 1;
    if (LVerifier && m == modeUnique) VerifierTri();
  }
  FEnAttente.Clear();
  VerifierSiDemande();
}

void TIndexComparaison_::TrierEnAttente(std::vector<uint32_t>& ANumeros) const {
  // Keys of integers only: packed once per entry and compared as two words,
  // in place of the comparer's routines at each comparison.
  std::vector<TChampEntier> LEntiers;
  if (FChampsTri.empty() && ChampsEntiersDuComparateur(FComparateur.get(), FComparaison,
                                                       FContexteComparaison, LEntiers)) {
    struct TEntreeEntiers {
      TCleEntiers Cle;
      uint32_t Numero;
      TypeModeIndexation Mode;
    };
    std::vector<TEntreeEntiers, TAllocateurMemoireGrandeBrute<TEntreeEntiers>> LEntrees;
    LEntrees.reserve(static_cast<size_t>(FEnAttente.Count()));
    // A uniform filter gives every record one mode, asked once.
    const bool LUniforme = EstUniforme();
    const TypeModeIndexation LModeUniforme = LUniforme ? Mode(nullptr) : modeNonIndexe;
    for (uint32_t n : FEnAttente) {
      const void* r = Rec(n);
      if (!r) continue;
      const TypeModeIndexation m = LUniforme ? LModeUniforme : Mode(r);
      if (m != modeNonIndexe) LEntrees.push_back({CleEntiers(LEntiers, r), n, m});
    }
    auto LInferieur = [](const TEntreeEntiers& a, const TEntreeEntiers& b) {
      if (a.Cle.Haut != b.Cle.Haut) return a.Cle.Haut < b.Cle.Haut;
      if (a.Cle.Bas != b.Cle.Bas) return a.Cle.Bas < b.Cle.Bas;
      if (a.Mode != b.Mode) return a.Mode < b.Mode;
      return a.Numero < b.Numero;
    };
    // The pending numbers increase: on one thread, sorted by their keys'
    // bytes, then found in order below.
    constexpr size_t KTriParOctets = 256;
    if (LEntrees.size() >= KTriParOctets &&
        (LEntrees.size() < 2 * KParFilTri || NombreProcesseursUtilisables() == 1) &&
        !std::is_sorted(LEntrees.begin(), LEntrees.end(), LInferieur))
      TrierParOctets(LEntrees);
    // The keys are the entries' own: the sort may share them between threads.
    NumerosDansLOrdre(LEntrees, LInferieur, ANumeros, true);
    return;
  }
  struct TEntree {
    uint32_t Numero;
    TypeModeIndexation Mode;
    TSonde Article;
  };
  std::vector<TEntree, TAllocateurMemoireGrandeBrute<TEntree>> LEntrees;
  LEntrees.reserve(static_cast<size_t>(FEnAttente.Count()));
  const bool LUniforme = EstUniforme();
  const TypeModeIndexation LModeUniforme = LUniforme ? Mode(nullptr) : modeNonIndexe;
  for (uint32_t n : FEnAttente) {
    const void* r = Rec(n);
    if (!r) continue;
    const TypeModeIndexation m = LUniforme ? LModeUniforme : Mode(r);
    if (m != modeNonIndexe) LEntrees.push_back({n, m, SondeArticle(n, r)});
  }
  auto LInferieur = [&](const TEntree& a, const TEntree& b) {
    if (const int c = ComparerSondes(a.Article, b.Article, 0); c != 0) return c < 0;
    if (a.Mode != b.Mode) return a.Mode < b.Mode;
    return a.Numero < b.Numero;
  };
  NumerosDansLOrdre(LEntrees, LInferieur, ANumeros);
}

bool TIndexComparaison_::TrierEnAttenteUnTexte(std::vector<uint32_t>& ANumeros) const {
  if (FChampsTri.size() != 1 || !FChampsTri[0].Collation) return false;
  const bool LInverse = FChampsTri[0].Inverse;
  // Between equal heads (or the parts of them kept), the keys themselves.
  auto ClesInferieures = [&](uint32_t a, uint32_t b) {
    const int r = ComparerClesTri(FCles.Cles(a).Bloc.get(), FCles.Cles(b).Bloc.get());
    return r == 0 ? std::optional<bool>() : std::optional<bool>((r < 0) != LInverse);
  };
  const std::span<const uint32_t> LEnAttente = FEnAttente.Stockage().Vue();
  if (EstUniforme() && LEnAttente.size() >= 2 * 16384) {
    // One mode for all: short entries made on several threads, those of
    // missing articles dropped after.
    std::vector<TEntreeCourte, TAllocateurMemoireGrandeBrute<TEntreeCourte>> LEntrees(
        LEnAttente.size());
    // Its pages faulted in on several threads.
    PeuplerMemoireGrande(LEntrees.data(), LEntrees.size() * sizeof(TEntreeCourte));
    std::atomic<bool> LSansCles{false}, LAbsents{false};
    PourTranches(LEnAttente.size(), 16384, [&](size_t ADebut, size_t AFin) {
      for (size_t k = ADebut; k < AFin; ++k) {
        const uint32_t n = LEnAttente[k];
        if (!Rec(n)) {
          LEntrees[k].Numero = 0;
          LAbsents = true;
          continue;
        }
        const TClesTriArticles::TCles& c = FCles.Cles(n);
        if (!c.Bloc) LSansCles = true;
        LEntrees[k] = {c.Tete.Haut, static_cast<uint32_t>(c.Tete.Bas >> 32), n};
      }
    });
    // An article without keys is compared by the probes.
    if (LSansCles) return false;
    if (LAbsents) std::erase_if(LEntrees, [](const TEntreeCourte& e) { return e.Numero == 0; });
    if (LEntrees.size() >= 4 * KEchantillonPrefixe) {
      std::array<const char*, KEchantillonPrefixe> LEchantillon;
      for (size_t k = 0; k < KEchantillonPrefixe; ++k)
        LEchantillon[k] =
            FCles.Cles(LEntrees[k * (LEntrees.size() / KEchantillonPrefixe)].Numero).Bloc.get();
      const TPrefixeTri D = ChoisirPrefixe(LEchantillon);
      if (!D.D.empty()) {
        PourTranches(LEntrees.size(), 16384, [&](size_t ADebut, size_t AFin) {
          for (size_t k = ADebut; k < AFin; ++k) {
            const TClesTriArticles::TCles& c = FCles.Cles(LEntrees[k].Numero);
            LEntrees[k] =
                EntreeCourte(D, c.Bloc.get(), c.Tete.Haut, c.Tete.Bas, LEntrees[k].Numero);
          }
        });
      }
    }
    // The keys are only read: the sort may share them between threads.
    NumerosDansLOrdre(LEntrees,
                      InferieurCourt(
                          LInverse, [this](uint32_t n) { return FCles.Cles(n).Bloc.get(); },
                          [](uint32_t n) { return n; }),
                      ANumeros, true);
    return true;
  }
  // The head of the keys and the mode beside the number: a third of the
  // bytes of a probe to move at each merge. The keys themselves are read
  // only between equal heads.
  struct TEntree {
    uint64_t Haut, Bas;  // the head
    uint32_t Numero;
    TypeModeIndexation Mode;
  };
  std::vector<TEntree, TAllocateurMemoireGrandeBrute<TEntree>> LEntrees;
  LEntrees.reserve(LEnAttente.size());
  for (uint32_t n : LEnAttente) {
    const void* r = Rec(n);
    if (!r) continue;
    const TypeModeIndexation m = Mode(r);
    if (m == modeNonIndexe) continue;
    const TClesTriArticles::TCles& c = FCles.Cles(n);
    if (!c.Bloc) return false;
    LEntrees.push_back({c.Tete.Haut, c.Tete.Bas, n, m});
  }
  auto LInferieur = [&](const TEntree& a, const TEntree& b) {
    if (a.Haut != b.Haut || a.Bas != b.Bas)
      return (a.Haut != b.Haut ? a.Haut < b.Haut : a.Bas < b.Bas) != LInverse;
    if (const std::optional<bool> r = ClesInferieures(a.Numero, b.Numero)) return *r;
    if (a.Mode != b.Mode) return a.Mode < b.Mode;
    return a.Numero < b.Numero;
  };
  // The keys are only read: the sort may share them between threads.
  NumerosDansLOrdre(LEntrees, LInferieur, ANumeros, true);
  return true;
}

bool TIndexComparaison_::PlacerDansLOrdre() {
  // The pending numbers increase: their entries are in the index's order when
  // each key is above the previous one, or equal to it with a mode not below.
  // Keys of integers only are compared packed, as TrierEnAttente sorts them.
  std::vector<TChampEntier> LEntiers;
  const bool LPacquees =
      FChampsTri.empty() &&
      ChampsEntiersDuComparateur(FComparateur.get(), FComparaison, FContexteComparaison, LEntiers);
  // Many entries of one mode (the Idents read from a file): each pair of
  // neighbours is compared on several threads.
  const std::span<const uint32_t> LEnAttente = FEnAttente.Stockage().Vue();
  if (LPacquees && LEnAttente.size() >= 2 * 16384 && EstUniforme() &&
      Mode(nullptr) != modeNonIndexe) {
    std::atomic<bool> LDesordre{false}, LAbsent{false};
    PourTranches(LEnAttente.size() - 1, 16384, [&](size_t ADebut, size_t AFin) {
      for (size_t k = ADebut; k < AFin && !LDesordre.load(std::memory_order_relaxed); ++k) {
        const void* a = Rec(LEnAttente[k]);
        const void* b = Rec(LEnAttente[k + 1]);
        if (!a || !b) {
          LAbsent = true;
          return;
        }
        const TCleEntiers x = CleEntiers(LEntiers, a), y = CleEntiers(LEntiers, b);
        if (x.Haut != y.Haut ? x.Haut > y.Haut : x.Bas > y.Bas) LDesordre = true;
      }
    });
    if (LDesordre) return false;
    // Entries of missing articles are left out one by one, below.
    if (!LAbsent) {
      FListe.AppendRange(LEnAttente);
      FEnAttente.Clear();
      return true;
    }
  }
  std::vector<uint32_t> LNumeros;
  LNumeros.reserve(LEnAttente.size());
  TSonde LSondePrecedente{};
  TypeModeIndexation LModePrecedent = modeNonIndexe;
  TCleEntiers LClePrecedente;
  const bool LUniforme = EstUniforme();
  const TypeModeIndexation LModeUniforme = LUniforme ? Mode(nullptr) : modeNonIndexe;
  for (uint32_t n : LEnAttente) {
    const void* r = Rec(n);
    if (!r) continue;
    const TypeModeIndexation m = LUniforme ? LModeUniforme : Mode(r);
    if (m == modeNonIndexe) continue;
    int c = 0;
    if (LPacquees) {
      const TCleEntiers k = CleEntiers(LEntiers, r);
      c = LClePrecedente.Haut != k.Haut
              ? (LClePrecedente.Haut < k.Haut ? -1 : 1)
              : (LClePrecedente.Bas < k.Bas ? -1 : LClePrecedente.Bas > k.Bas);
      LClePrecedente = k;
    } else {
      const TSonde LSonde = SondeArticle(n, r);
      if (!LNumeros.empty()) c = ComparerSondes(LSondePrecedente, LSonde, 0);
      LSondePrecedente = LSonde;
    }
    if (!LNumeros.empty() && (c > 0 || (c == 0 && LModePrecedent > m))) return false;
    LNumeros.push_back(n);
    LModePrecedent = m;
  }
  FListe.AppendRange(LNumeros);
  FEnAttente.Clear();
  return true;
}

void TIndexComparaison_::VerifierSiDemande() {
  if (OptionsLibrairies().xi.verifindexes) VerifierTri();
}

void TIndexComparaison_::VerifierTri() {
  for (int32_t p = 1; p < FListe.Count(); ++p) {
    const uint32_t a = FListe[p - 1], b = FListe[p];
    const void* ra = Rec(a);
    const void* rb = Rec(b);
    const int c = Comparer(ra, rb, 0);
    if (c > 0) throw Exception(Charger(RS_ErreurTri));
    if (c < 0) continue;
    const TypeModeIndexation ma = Mode(ra), mb = Mode(rb);
    if (ma > mb) throw Exception(Charger(RS_ErreurTriMode));
    if (ma == modeUnique && mb == modeUnique) throw Exception(Charger(RS_ErreurTriDoublon));
    if (a >= b) throw Exception(Charger(RS_ErreurTriNumeros));
  }
}

// ---------------------------------------------------------------------------
// Reading

void TIndexComparaison_::Suivant(int32_t& APosition, uint32_t& ANumero) {
  PlacerEnAttente();
  const int32_t n = FListe.Count();
  const int32_t p = APosition;
  APosition = p + 1;
  if (p >= 1 && p <= n && FListe[p - 1] == ANumero) {
    ANumero = p + 1 <= n ? FListe[p] : 0;
    return;
  }
  // The list changed under the walk: go on after the entry's new place when
  // it moved forward.
  const int32_t q = RangDeNumero(ANumero);
  ANumero = (q > p && q + 1 <= n) ? FListe[q] : 0;
}

uint32_t TIndexComparaison_::NumeroDeRang(int32_t ARang) {
  PlacerEnAttente();
  if (ARang < 1 || ARang > FListe.Count()) return 0;
  return FListe[ARang - 1];
}

int32_t TIndexComparaison_::RangDeNumero(uint32_t ANumero) {
  PlacerEnAttente();
  const int32_t n = FListe.Count();
  if (FPositionMemorisee >= 0 && FPositionMemorisee < n && FListe[FPositionMemorisee] == ANumero)
    return FPositionMemorisee + 1;
  if (FPositionMemorisee + 1 >= 0 && FPositionMemorisee + 1 < n &&
      FListe[FPositionMemorisee + 1] == ANumero)
    return ++FPositionMemorisee + 1;
  const void* r = Rec(ANumero);
  if (!r) return 0;
  const TypeModeIndexation m = Mode(r);
  if (m == modeNonIndexe) return 0;
  const int32_t p = PositionExacte(ANumero, SondeArticle(ANumero, r), m);
  if (p < 0) return 0;
  FPositionMemorisee = p;
  return p + 1;
}

std::vector<uint32_t> TIndexComparaison_::ListeNumeros() {
  PlacerEnAttente();
  return FListe.Items();
}

int32_t TIndexComparaison_::NbNumeros() {
  PlacerEnAttente();
  return FListe.Count();
}

int32_t TIndexComparaison_::ChercherPositionSonde(const TSonde& ACle, int ANiveau, bool& ATrouve) {
  PlacerEnAttente();
  const int32_t p = Position(ACle, ANiveau, modeNonIndexe, 0);
  ATrouve = p < FListe.Count() && ComparerSondes(SondeArticle(FListe[p]), ACle, ANiveau) == 0;
  if (ATrouve) FPositionMemorisee = p;
  return p + 1;
}

int32_t TIndexComparaison_::ChercherPosition(const void* ACle, int ANiveau, bool& ATrouve) {
  return ChercherPositionSonde(Sonder(ACle, ANiveau, FClesRecherche, true), ANiveau, ATrouve);
}

uint32_t TIndexComparaison_::Chercher(const void* ACle, int ANiveau) {
  bool LTrouve;
  const int32_t p = ChercherPosition(ACle, ANiveau, LTrouve);
  return LTrouve ? FListe[p - 1] : 0;
}

int32_t TIndexComparaison_::NbEgaux(const void* ACle, int ANiveau) {
  const TSonde LCle = Sonder(ACle, ANiveau, FClesRecherche, true);
  bool LTrouve;
  int32_t p = ChercherPositionSonde(LCle, ANiveau, LTrouve) - 1;
  int32_t n = 0;
  while (LTrouve && p < FListe.Count() &&
         ComparerSondes(SondeArticle(FListe[p]), LCle, ANiveau) == 0) {
    ++n;
    ++p;
  }
  return n;
}

std::vector<uint32_t> TIndexComparaison_::ChercherNumeros(const void* ACle, int ANiveau) {
  std::vector<uint32_t> r;
  ChercherNumeros(ACle, ANiveau, r);
  return r;
}

void TIndexComparaison_::ChercherNumeros(const void* ACle, int ANiveau,
                                         std::vector<uint32_t>& ANumeros) {
  ANumeros.clear();
  const TSonde LCle = Sonder(ACle, ANiveau, FClesRecherche, true);
  bool LTrouve;
  int32_t p = ChercherPositionSonde(LCle, ANiveau, LTrouve) - 1;
  while (LTrouve && p < FListe.Count() &&
         ComparerSondes(SondeArticle(FListe[p]), LCle, ANiveau) == 0)
    ANumeros.push_back(FListe[p++]);
}

std::vector<TArticleXi_*> TIndexComparaison_::ChercherArticles(const void* ACle, int ANiveau) {
  std::vector<TArticleXi_*> r;
  for (uint32_t n : ChercherNumeros(ACle, ANiveau)) r.push_back(Table()->GetArticle(n, 0));
  return r;
}

TypeTableauDoublons TIndexComparaison_::ListeDoublons() {
  PlacerEnAttente();
  TypeTableauDoublons r;
  const int32_t n = FListe.Count();
  for (int32_t p = 0; p + 1 < n;) {
    int32_t q = p + 1;
    while (q < n && Comparer(Rec(FListe[q]), Rec(FListe[p]), 0) == 0) ++q;
    if (q - p > 1) {
      std::vector<uint32_t> g;
      for (int32_t k = p; k < q; ++k) g.push_back(FListe[k]);
      r.push_back(std::move(g));
    }
    p = q;
  }
  return r;
}

std::vector<uint32_t> TIndexComparaison_::TrierNumeros(std::vector<uint32_t> ANumeros,
                                                       bool ASansRepetition) {
  std::erase_if(ANumeros, [&](uint32_t n) {
    const void* r = Rec(n);
    return !r || Mode(r) == modeNonIndexe;
  });
  TMergeSort::Sort(ANumeros, 0, static_cast<int32_t>(ANumeros.size()), [&](uint32_t a, uint32_t b) {
    const void* ra = Rec(a);
    const void* rb = Rec(b);
    int c = Comparer(ra, rb, 0);
    if (c != 0) return c;
    const TypeModeIndexation ma = Mode(ra), mb = Mode(rb);
    if (ma != mb) return ma < mb ? -1 : 1;
    return a < b ? -1 : (a > b ? 1 : 0);
  });
  if (ASansRepetition)
    ANumeros.erase(std::unique(ANumeros.begin(), ANumeros.end()), ANumeros.end());
  return ANumeros;
}

std::vector<uint32_t> TIndexComparaison_::TrierNumerosParComparaison(
    const TCustomXi* ATable, std::vector<uint32_t> ANumeros, bool ASansRepetition,
    TFonctionAcceptationArticle AAcceptation, TFonctionComparaisonArticles AComparaison,
    const void* AContexte) {
  std::erase_if(ANumeros, [&](uint32_t n) {
    const void* r = ATable->Enregistrement(n);
    return !r || (AAcceptation && !AAcceptation(AContexte, n, r));
  });
  TMergeSort::Sort(ANumeros, 0, static_cast<int32_t>(ANumeros.size()), [&](uint32_t a, uint32_t b) {
    int c = AComparaison(AContexte, ATable->Enregistrement(a), ATable->Enregistrement(b), 0);
    if (c != 0) return c;
    return a < b ? -1 : (a > b ? 1 : 0);
  });
  if (ASansRepetition)
    ANumeros.erase(std::unique(ANumeros.begin(), ANumeros.end()), ANumeros.end());
  return ANumeros;
}

// ---------------------------------------------------------------------------
// Filter changes

void TIndexComparaison_::SetFiltre(TFiltreIndex AFiltre) {
  ArreterEmpreintes();
  FFiltre = std::move(AFiltre);
  PlacerEnAttente();
  if (Table()) Table()->OublierSuiviHooks();
}

bool TIndexComparaison_::EstUniforme() const {
  return FFiltre.Fonction == &TAuxDeclIndex::DeclIndexUnique ||
         FFiltre.Fonction == &TAuxDeclIndex::DeclIndexNonUnique;
}

bool TIndexComparaison_::EstUniformeUnique() const {
  return FFiltre.Fonction == &TAuxDeclIndex::DeclIndexUnique;
}

void TIndexComparaison_::PasserIndexEnNonUnique(TIndexComparaison_* AIndex) {
  if (!AIndex->EstUniformeUnique()) throw Exception(Charger(RS_IndexNonUniformes));
  AIndex->SetFiltre(DeclIndex(false));
}

void TIndexComparaison_::PasserIndexEnUnique(TIndexComparaison_* AIndex,
                                             TRoutineCorrectionDoublons ACorrection,
                                             void* AContexte) {
  TypeTableauDoublons d = AIndex->ListeDoublons();
  if (!d.empty() && ACorrection) {
    ACorrection(AContexte, d);
    d = AIndex->ListeDoublons();
  }
  if (!d.empty()) throw EExceptionDetectionDoublon(Format(RS_DoublonsIndex, {AIndex->ToString()}));
  AIndex->SetFiltre(DeclIndex(true));
}

// ---------------------------------------------------------------------------
// Walks

void TParcoursIndex::InitDebut(TIndexXi* AIndex) {
  Index = AIndex;
  Table = AIndex->Table();
  Position = 1;
  NumeroCourant = Table->NbArticles() ? AIndex->NumeroDeRang(1) : 0;
  Etat = 0;
}

bool TParcoursIndex::InitSurCle(TIndexComparaison_* AIndex, const void* ACle, int ANiveau) {
  Index = AIndex;
  Table = AIndex->Table();
  bool LTrouve = false;
  Position = AIndex->ChercherPosition(ACle, ANiveau, LTrouve);
  NumeroCourant = AIndex->NumeroDeRang(Position);
  Etat = 0;
  return LTrouve;
}

bool TParcoursIndex::Suivant() {
  switch (Etat) {
    case 0:
      if (Table->ArticleExiste(NumeroCourant)) {
        Etat = 1;
        return true;
      }
      break;
    case 1:
      Index->Suivant(Position, NumeroCourant);
      if (NumeroCourant != 0) return true;
      break;
    default:
      return false;
  }
  Etat = 2;
  NumeroCourant = 0;
  return false;
}

bool TParcoursIndex::SuivantEtLire(void* ABuffer) {
  const bool r = Suivant();
  Table->LireArticle(NumeroCourant, ABuffer);
  return r;
}

void TMergeSort::ErreurBornes(const char16_t* AMessage) {
  throw ERangeError(AMessage);
}

}  // namespace tessaron
