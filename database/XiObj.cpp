// Object tables: articles, numbering, hooks and transaction levels.
#include "database/XiObj.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "database/IndexXi.h"
#include "database/MotsMasques.h"
#include "database/OptionsLibrairies.h"
#include "database/Ressources.h"
#include "foundation/noyau/Format.h"

namespace tessaron {

// ---------------------------------------------------------------------------
// EExceptionArticleInexistant

namespace {
UString MessageArticleInexistant(const TCustomXi* ATable) {
  UString m = Charger(RS_ArticleInexistant);
  if (OptionsLibrairies().debug && ATable) return UString(ATable->ClassName()) + u" " + m;
  return m;
}
}  // namespace

EExceptionArticleInexistant::EExceptionArticleInexistant(const TCustomXi* ATable, uint32_t ANumero)
    : EExceptionSerialisable(MessageArticleInexistant(ATable)), FTable(ATable), FNumero(ANumero) {}

TS_DECLARER_CLASSE_SERIALISABLE(EExceptionArticleInexistant);

// ---------------------------------------------------------------------------
// TIndexHacheNumeros

void TIndexHacheNumeros::Vider() {
  TCases(16).swap(FCases);
  FMasque = 15;
  FDecalage = 28;
  FNombre = 0;
  FNbRepetitions = 0;
}

namespace {
// Places ACase in Robin Hood order from slot p, at distance d from its home
// (every pair before p no nearer its own home than ACase is to its).
template <class C, class D>
void PlacerDepuis(C* ACases, size_t AMasque, D ADistance, size_t p, size_t d, C ACase) {
  for (;; ++d, p = (p + 1) & AMasque) {
    C& c = ACases[p];
    if (c.Numero == 0) {
      c = ACase;
      return;
    }
    // The resident nearer its home gives its slot up and moves on.
    const size_t LDistance = ADistance(p, c.Cle);
    if (LDistance < d) {
      std::swap(c, ACase);
      d = LDistance;
    }
  }
}
}  // namespace

void TIndexHacheNumeros::Placer(TCase ACase) {
  PlacerDepuis(
      FCases.data(), FMasque, [this](size_t p, uint32_t k) { return Distance(p, k); },
      Emplacement(ACase.Cle), 0, ACase);
}

void TIndexHacheNumeros::Reconstruire(size_t ACapacite) {
  TCases LAnciennes(ACapacite);
  PeuplerMemoireGrande(LAnciennes.data(), ACapacite * sizeof(TCase));
  LAnciennes.swap(FCases);
  FMasque = ACapacite - 1;
  FDecalage = 32;
  for (size_t c = ACapacite; c > 1; c /= 2) --FDecalage;
  for (const TCase& c : LAnciennes)
    if (c.Numero != 0) Placer(c);
}

void TIndexHacheNumeros::Reserver(int32_t ANombre) {
  size_t LCapacite = FCases.size();
  while (static_cast<size_t>(ANombre) * 4 > LCapacite * 3) LCapacite *= 2;
  if (LCapacite > FCases.size()) Reconstruire(LCapacite);
}

void TIndexHacheNumeros::Ajouter(uint32_t ACle, uint32_t ANumero) {
  if (static_cast<size_t>(FNombre + 1) * 4 > FCases.size() * 3) Reconstruire(FCases.size() * 2);
  // One walk from the home slot: past the pairs no nearer their own home
  // (those of the key among them), then Placer's swaps from the first pair
  // nearer its home, or the free slot.
  bool LRepetee = false;
  size_t p = Emplacement(ACle);
  size_t d = 0;
  for (; FCases[p].Numero != 0 && Distance(p, FCases[p].Cle) >= d; ++d, p = (p + 1) & FMasque)
    LRepetee |= FCases[p].Cle == ACle;
  PlacerDepuis(
      FCases.data(), FMasque, [this](size_t q, uint32_t k) { return Distance(q, k); }, p, d,
      TCase{ACle, ANumero});
  ++FNombre;
  if (LRepetee) ++FNbRepetitions;
}

void TIndexHacheNumeros::Retirer(uint32_t ACle, uint32_t ANumero) {
  constexpr size_t LAucun = ~size_t(0);
  size_t LTrou = LAucun;
  int32_t LMemeCle = 0;
  size_t p = Emplacement(ACle);
  for (size_t d = 0; FCases[p].Numero != 0 && Distance(p, FCases[p].Cle) >= d;
       ++d, p = (p + 1) & FMasque) {
    if (FCases[p].Cle != ACle) continue;
    ++LMemeCle;
    if (FCases[p].Numero == ANumero) LTrou = p;
    // Without repeated keys the pair found is the only one.
    if (FNbRepetitions == 0 && LTrou != LAucun) break;
  }
  if (LTrou == LAucun) return;
  --FNombre;
  if (LMemeCle > 1) --FNbRepetitions;
  // Each following pair away from its home moves one slot back.
  for (size_t j = (LTrou + 1) & FMasque; FCases[j].Numero != 0 && Distance(j, FCases[j].Cle) != 0;
       j = (j + 1) & FMasque) {
    FCases[LTrou] = FCases[j];
    LTrou = j;
  }
  FCases[LTrou] = TCase{};
}

// ---------------------------------------------------------------------------
// THookXi

THookXi::THookXi(TCustomXi* ATable) : TObjetInterfacable(false), FTable(ATable) {}

bool THookXi::AvantCreation(uint32_t, const void*) {
  return true;
}
void THookXi::ApresCreation(uint32_t) {}
bool THookXi::AvantModification(uint32_t, const void*, const void*) {
  return true;
}
void THookXi::ApresModification(uint32_t) {}
bool THookXi::AvantSuppression(uint32_t, const void*) {
  return true;
}
void THookXi::ApresSuppression(uint32_t) {}
void THookXi::Vider() {}
UString THookXi::ToString() const {
  return ClassName();
}

// ---------------------------------------------------------------------------
// TCustomXi: creation and destruction

TCustomXi::TCustomXi(const TDescriptionEnregistrement& ADescription)
    : TObjetInterfacable(false),
      FDescription(ADescription),
      FAllocateurBackups(ADescription.TailleArticle, ADescription.AlignementArticle, 5,
                         ADescription.ConstruireArticle, ADescription.DetruireArticle),
      FAllocateurArticles(ADescription.TailleArticle, ADescription.AlignementArticle, 10,
                          ADescription.ConstruireArticle, ADescription.DetruireArticle),
      FAllocateurBufferTmp(ADescription.TailleEnregistrement, ADescription.AlignementEnregistrement,
                           1, ADescription.ConstruireEnregistrement,
                           ADescription.DetruireEnregistrement),
      FIndexCreation(CreerNonCompte<TIndexCreation_>(this)) {
  // The default article lives apart from the others: emptying the table
  // clears their allocator.
  void* m =
      ::operator new(FDescription.TailleArticle, std::align_val_t(FDescription.AlignementArticle));
  FDescription.ConstruireArticle(m);
  FArticleDefaut = static_cast<TArticleXi_*>(m);
}

TCustomXi::~TCustomXi() {
  // Every open level is rolled back first (pending levels need nothing).
  while (FInfosTransaction) {
    FNbTransactionsEnAttente = 0;
    TCustomXi::Rollback();
  }
  FNbTransactionsEnAttente = 0;
  FIndexCreation.reset();
  FSuiviHooks.reset();
  while (!FHooks.empty()) FHooks.pop_back();  // last first
  FAllocateurArticles.Clear();
  FAllocateurBackups.Clear();
  FAllocateurBufferTmp.Clear();
  FDescription.DetruireArticle(FArticleDefaut);
  ::operator delete(static_cast<void*>(FArticleDefaut),
                    std::align_val_t(FDescription.AlignementArticle));
}

const TInfosChamps& TCustomXi::GetInfosChamps() const {
  return TInfosChamps::De(FDescription.TypeInfo);
}

void TCustomXi::ActiverIndexHache(const TInfoChamp* AChamp) {
  if (!AChamp || !AChamp->TypeInfo() || AChamp->TypeInfo()->TailleCpp != 4) {
    const UString LNom = AChamp ? AChamp->NomChamp() : UString();
    throw EExceptionErreurCreationIndex(Format(RS_ErreurCreationIndexChamp, {LNom}));
  }
  FOffsetCleHachee = AChamp->Offset();
  FIndexHache = std::make_unique<TIndexHacheNumeros>();
  for (int32_t p = 0; p < FListeArticles.Count(); ++p) {
    if (TArticleXi_* a = FListeArticles.GetVal(p)) {
      a->FCleHachee = CleHachee(a);
      FIndexHache->Ajouter(a->FCleHachee, a->FNumero);
    }
  }
}

// ---------------------------------------------------------------------------
// Bulk load

void TCustomXi::DebutChargement(int32_t ANombrePrevu) {
  if (FNiveauChargement == 0 && ANombrePrevu > 0) {
    FAllocateurArticles.Prevoir(ANombrePrevu);
    if (FIndexHache) FIndexHache->Reserver(FIndexHache->Count() + ANombrePrevu);
    // The list of articles too: grown by halves, it was copied a dozen times
    // over a large load.
    const int64_t LListe = int64_t{FListeArticles.Count()} + ANombrePrevu;
    if (LListe > FListeArticles.Capacity() && LListe <= INT32_MAX)
      FListeArticles.Grow(static_cast<int32_t>(LListe));
  }
  if (FNiveauChargement++ > 0) return;
  for (const auto& h : FHooks) h->DebutChargement(ANombrePrevu > 0 ? ANombrePrevu : 0);
}

void TCustomXi::FinChargement(bool AConstruire) {
  if (FNiveauChargement == 0 || --FNiveauChargement > 0) return;
  for (const auto& h : FHooks) h->FinChargement(AConstruire);
}

bool TCustomXi::DiffererControlesChargement() {
  // Within a nested load, the outermost one would end it, past its loader.
  if (FNiveauChargement != 1) return false;
  bool r = false;
  for (const auto& h : FHooks) r |= h->DiffererControles();
  return r;
}

std::vector<std::shared_ptr<TTravailChargement>> TCustomXi::TravauxChargement() {
  std::vector<std::shared_ptr<TTravailChargement>> r;
  if (FNiveauChargement == 0) return r;
  for (const auto& h : FHooks)
    if (auto t = h->TravailChargement()) r.push_back(std::move(t));
  return r;
}

bool TCustomXi::RefusDifferes() const {
  return std::any_of(FHooks.begin(), FHooks.end(), [](const auto& h) { return h->RefusDiffere(); });
}

// ---------------------------------------------------------------------------
// Reading

TArticleXi_* TCustomXi::GetArticle(uint32_t ANumero, int AMode) const {
  TArticleXi_* a = ArticleOuNil(ANumero);
  if (a) return a;
  switch (AMode) {
    case 0:
      return nullptr;
    case 1:
      throw EExceptionArticleInexistant(this, ANumero);
    default:
      return FArticleDefaut;
  }
}

bool TCustomXi::LireArticle(uint32_t ANumero, void* ABuffer) const {
  TArticleXi_* a = ArticleOuNil(ANumero);
  FDescription.Copier(FDescription.Enregistrement(a ? a : FArticleDefaut), ABuffer);
  return a != nullptr;
}

void TCustomXi::VerifierArticleExiste(const TCustomXi* ATable, uint32_t ANumero, bool ANilAccepte) {
  if (ANumero == 0 && ANilAccepte) return;
  if (!ATable || !ATable->ArticleExiste(ANumero))
    throw EExceptionArticleInexistant(ATable, ANumero);
}

std::vector<uint32_t> TCustomXi::GetNumerosArticles() const {
  std::vector<uint32_t> r;
  r.reserve(static_cast<size_t>(FNbArticles));
  for (uint32_t n : *this) r.push_back(n);
  return r;
}

TCustomXi::TEnumerateurArticlesXi::TEnumerateurArticlesXi(const TCustomXi* ATable,
                                                          int32_t APosition)
    : FTable(ATable), FPosition(APosition) {}

void TCustomXi::TEnumerateurArticlesXi::Avancer() {
  const int32_t n = FTable->FListeArticles.Count();
  ++FPosition;
  while (FPosition < n && !FTable->FListeArticles.GetVal(FPosition)) ++FPosition;
}

TCustomXi::TEnumerateurArticlesXi& TCustomXi::TEnumerateurArticlesXi::operator++() {
  Avancer();
  return *this;
}

bool TCustomXi::TEnumerateurArticlesXi::MoveNext() {
  Avancer();
  return FPosition < FTable->FListeArticles.Count();
}

TCustomXi::TEnumerateurArticlesXi TCustomXi::begin() const {
  TEnumerateurArticlesXi e(this, -1);
  ++e;
  return e;
}

TCustomXi::TEnumerateurArticlesXi TCustomXi::end() const {
  return TEnumerateurArticlesXi(this, FListeArticles.Count());
}

// ---------------------------------------------------------------------------
// Numbering by position

uint32_t TCustomXi::NumeroDeRang(int32_t ARang) const {
  if (ARang < 1 || ARang > FNbArticles) return 0;
  const int32_t nl = FNumerosLibres.Count();
  // Free number f_i (i from 1) lies before position p when f_i - i < p; the
  // values f_i - i do not decrease.
  int32_t k;
  if (nl <= 7) {
    k = 0;
    while (k < nl && int64_t(FNumerosLibres[k]) - (k + 1) < ARang) ++k;
  } else {
    int32_t lo = 0, hi = nl;
    while (lo < hi) {
      int32_t m = (lo + hi) / 2;
      if (int64_t(FNumerosLibres[m]) - (m + 1) < ARang)
        lo = m + 1;
      else
        hi = m;
    }
    k = lo;
  }
  return static_cast<uint32_t>(ARang + k);
}

int32_t TCustomXi::RangDeNumero(uint32_t ANumero) const {
  if (!ArticleExiste(ANumero)) return 0;
  int32_t p = FNumerosLibres.Find(ANumero);
  // Absent: -(insertion position) - 1, the insertion position being the
  // count of free numbers below.
  return static_cast<int32_t>(ANumero) - (-p - 1);
}

// ---------------------------------------------------------------------------
// Scratch buffers

void* TCustomXi::PrendreBufferTmp() {
  return FAllocateurBufferTmp.AllouerObjet();
}

void TCustomXi::RendreBufferTmp(void* ABuffer) {
  if (ABuffer) FAllocateurBufferTmp.DetruireObjet(ABuffer);
}

// ---------------------------------------------------------------------------
// Hooks

void TCustomXi::AjouterHook(THookXi* AHook) {
  // Room for the usual hooks of a table (its indexes) at the first one.
  if (FHooks.empty()) FHooks.reserve(8);
  FHooks.emplace_back(AHook);
  FSuiviHooks.reset();
}

void TCustomXi::RetirerHook(THookXi* AHook) {
  auto it =
      std::find_if(FHooks.begin(), FHooks.end(), [&](const auto& h) { return h.get() == AHook; });
  if (it == FHooks.end()) return;
  it->release();  // the caller takes it back
  FHooks.erase(it);
  FSuiviHooks.reset();
  for (TInfosTransaction* i = FInfosTransaction; i; i = i->Copie->InfosTransaction)
    std::erase_if(i->CopiesHooks, [&](const auto& c) { return c.first == AHook; });
  if (FHookRefusant == AHook) FHookRefusant = nullptr;
}

void TCustomXi::PlacerHookEnTete(THookXi* AHook) {
  auto it =
      std::find_if(FHooks.begin(), FHooks.end(), [&](const auto& h) { return h.get() == AHook; });
  if (it != FHooks.end()) std::rotate(FHooks.begin(), it, it + 1);
  FSuiviHooks.reset();
}

std::vector<THookXi*> TCustomXi::HooksRefusantCreation(const void* AEnregistrement) {
  std::vector<THookXi*> r;
  const uint32_t n =
      FNumerosLibres.Count() ? FNumerosLibres[0] : static_cast<uint32_t>(FNbArticles + 1);
  for (const auto& h : FHooks)
    if (!h->AvantCreation(n, AEnregistrement)) r.push_back(h.get());
  return r;
}

// ---------------------------------------------------------------------------
// Changes

void TCustomXi::InitialiserArticle(void*) {}
bool TCustomXi::PeutModifier(uint32_t) {
  return true;
}
bool TCustomXi::PeutSupprimer(uint32_t) {
  return true;
}

uint32_t TCustomXi::DoCreer(const void* AEnregistrement) {
  FHookRefusant = nullptr;
  const uint32_t n =
      FNumerosLibres.Count() ? FNumerosLibres[0] : static_cast<uint32_t>(FNbArticles + 1);
  for (size_t k = 0; k < FHooks.size(); ++k) {
    if (!FHooks[k]->AvantCreation(n, AEnregistrement)) {
      FHookRefusant = FHooks[k].get();
      FDernierResultat = CResultatCreationRefusee;
      return 0;
    }
  }
  ConcretiserTransaction();
  auto* a = static_cast<TArticleXi_*>(FAllocateurArticles.AllouerObjet());
  if (std::exchange(FCreationDeplace, false) && FDescription.Deplacer)
    FDescription.Deplacer(const_cast<void*>(AEnregistrement), FDescription.Enregistrement(a));
  else
    FDescription.Copier(AEnregistrement, FDescription.Enregistrement(a));
  if (FNumerosLibres.Count()) FNumerosLibres.Delete(0);
  if (static_cast<int64_t>(n) <= FListeArticles.Count())
    FListeArticles.SetVal(static_cast<int32_t>(n - 1), a);
  else
    FListeArticles.Append(a);
  ++FNbArticles;
  Inserer(a, n);
  return n;
}

uint32_t TCustomXi::DoCreerEnBlocDeplace(std::span<void* const> AEnregistrements) {
  FHookRefusant = nullptr;
  // Numbers in turn from the end of the list, no level to journal in.
  if (AEnregistrements.empty() || EnTransaction() || FInfosTransaction ||
      FNumerosLibres.Count() != 0 || FListeArticles.Count() != FNbArticles ||
      !FDescription.Deplacer || AEnregistrements.size() > size_t(INT32_MAX - FNbArticles))
    return 0;
  const void* const* LSources = AEnregistrements.data();
  for (const auto& h : FHooks)
    if (!h->AccepteCreationEnBloc({LSources, AEnregistrements.size()})) return 0;
  const auto LPremier = static_cast<uint32_t>(FNbArticles + 1);
  // The list's room first, so that the articles go into it at once at the
  // end without allocating: grown here by halves at least (a load sized it).
  const int64_t LListe = int64_t{FListeArticles.Count()} + int64_t(AEnregistrements.size());
  if (LListe > FListeArticles.Capacity())
    FListeArticles.Grow(static_cast<int32_t>(std::min<int64_t>(
        INT32_MAX, std::max<int64_t>(LListe, int64_t{FListeArticles.Capacity()} * 3 / 2))));
  std::vector<const void*> LCrees;
  LCrees.reserve(AEnregistrements.size());
  std::vector<TArticleXi_*> LArticles;
  LArticles.reserve(AEnregistrements.size());
  // The articles made go into the list, and the hooks learn of them, on a
  // failure too.
  const auto Annoncer = [&] {
    FListeArticles.AppendRange(LArticles);
    if (LCrees.empty()) return;
    for (const auto& h : FHooks) h->ApresCreationEnBloc(LPremier, LCrees);
    FDernierResultat = CResultatCreation;
  };
  try {
    for (void* r : AEnregistrements) {
      auto* a = static_cast<TArticleXi_*>(FAllocateurArticles.AllouerObjet());
      void* LEnregistrement = FDescription.Enregistrement(a);
      FDescription.Deplacer(r, LEnregistrement);
      a->FNumero = static_cast<uint32_t>(++FNbArticles);
      LArticles.push_back(a);
      LCrees.push_back(LEnregistrement);
      if (FIndexHache) {
        a->FCleHachee = CleHachee(a);
        FIndexHache->Ajouter(a->FCleHachee, a->FNumero);
      }
    }
  } catch (...) {
    Annoncer();
    throw;
  }
  Annoncer();
  return LPremier;
}

uint32_t TCustomXi::DoCreerDeplace(void* AEnregistrement) {
  struct TFin {
    bool& f;
    ~TFin() { f = false; }
  } LFin{FCreationDeplace};
  FCreationDeplace = true;
  return DoCreer(AEnregistrement);
}

uint32_t TCustomXi::ProchainNumeroLocal() const {
  int32_t p = 0;
  while (p < FListeLocaux.Count() && FListeLocaux.GetVal(p)) ++p;
  return ~static_cast<uint32_t>(p);
}

std::vector<uint32_t> TCustomXi::GetNumerosLocaux() const {
  std::vector<uint32_t> r;
  for (int32_t p = FListeLocaux.Count() - 1; p >= 0; --p)
    if (FListeLocaux.GetVal(p)) r.push_back(~static_cast<uint32_t>(p));
  return r;
}

uint32_t TCustomXi::DoCreerLocal(const void* AEnregistrement) {
  FHookRefusant = nullptr;
  const uint32_t n = ProchainNumeroLocal();
  for (size_t k = 0; k < FHooks.size(); ++k) {
    if (!FHooks[k]->AvantCreation(n, AEnregistrement)) {
      FHookRefusant = FHooks[k].get();
      FDernierResultat = CResultatCreationRefusee;
      return 0;
    }
  }
  ConcretiserTransaction();
  auto* a = static_cast<TArticleXi_*>(FAllocateurArticles.AllouerObjet());
  FDescription.Copier(AEnregistrement, FDescription.Enregistrement(a));
  const int32_t p = static_cast<int32_t>(~n);
  if (p < FListeLocaux.Count())
    FListeLocaux.SetVal(p, a);
  else
    FListeLocaux.Append(a);
  Inserer(a, n);
  return n;
}

void TCustomXi::Inserer(TArticleXi_* a, uint32_t n) {
  a->FNumero = n;
  if (FInfosTransaction) {
    a->FTampon = FInfosTransaction->Niveau + 1;
    a->FPosCrees = static_cast<uint32_t>(FInfosTransaction->Crees.size());
    FInfosTransaction->Crees.push_back(a);
  }
  if (FIndexHache) {
    a->FCleHachee = CleHachee(a);
    FIndexHache->Ajouter(a->FCleHachee, n);
  }
  for (size_t k = 0; k < FHooks.size(); ++k) FHooks[k]->ApresCreation(n);
  FDernierResultat = CResultatCreation;
}

namespace {

// A set of hook ranks, on the stack for the hooks of most tables.
class TRangsHooks {
 public:
  explicit TRangsHooks(size_t ANombre) : FNombre(ANombre) {
    if (ANombre > KSurPile * 64) {
      FTas.assign((ANombre + 63) / 64, 0);
      FMots = FTas.data();
    }
  }
  void Ajouter(size_t ARang) { FMots[ARang / 64] |= uint64_t(1) << (ARang % 64); }
  bool Contient(size_t ARang) const { return FMots[ARang / 64] >> (ARang % 64) & 1; }
  // AFaire(rank) for each rank in it, in order, until one answers false
  // (then false).
  template <class F>
  bool PourChaque(F&& AFaire) const {
    for (size_t m = 0, n = (FNombre + 63) / 64; m < n; ++m)
      for (uint64_t w = FMots[m]; w != 0; w &= w - 1)
        if (!AFaire(m * 64 + static_cast<size_t>(std::countr_zero(w)))) return false;
    return true;
  }

 private:
  static constexpr size_t KSurPile = 4;
  size_t FNombre;
  uint64_t FPile[KSurPile] = {};
  std::vector<uint64_t> FTas;
  uint64_t* FMots = FPile;
};

}  // namespace

// The key fields of the hooks that are indexes on fields, each once with
// the ranks of the indexes that follow it; the other hooks answer
// ModificationSansEffet themselves. While no index has put-off work, it
// answers as each index's ModificationSansEffet would.
struct TCustomXi::TSuiviHooks {
  struct TChamp {
    size_t Offset;
    size_t Taille;  // 0: a text
    std::vector<uint32_t> Hooks;
  };
  std::vector<TChamp> Champs;
  // The plain fields of Champs, sorted by offset, in runs of adjacent
  // fields (the range [Debut, Fin) of Champs): one comparison for a run
  // that did not change.
  struct TPlage {
    size_t Offset;
    size_t Taille;
    size_t Debut, Fin;
  };
  std::vector<TPlage> Plages;
  // The plain fields together: a change that keeps them leaves Plages
  // unread.
  TMotsMasques Mots;
  size_t NbTextes = 0;  // the texts lead Champs
  // The indexes whose filter may set the two records apart.
  std::vector<std::pair<uint32_t, const TIndexComparaison_*>> Filtres;
  // Those whose filter reads only their key (TFiltreIndex::SurLesCles):
  // asked only when their indexes are verified.
  std::vector<std::pair<uint32_t, const TIndexComparaison_*>> FiltresSurLesCles;
  // The hooks that answer for themselves.
  std::vector<uint32_t> Autres;
};

const TCustomXi::TSuiviHooks& TCustomXi::SuiviHooks() {
  if (FSuiviHooks) return *FSuiviHooks;
  auto s = std::make_shared<TSuiviHooks>();
  for (size_t k = 0; k < FHooks.size(); ++k) {
    const auto* i = dynamic_cast<const TIndexComparaison_*>(FHooks[k].get());
    if (!i || !i->ClesSuivies()) {
      s->Autres.push_back(static_cast<uint32_t>(k));
      continue;
    }
    if (!i->EstUniforme())
      (i->Filtre().SurLesCles ? s->FiltresSurLesCles : s->Filtres)
          .emplace_back(static_cast<uint32_t>(k), i);
    for (const TIndexComparaison_::TChampSuivi& c : i->ChampsSuivis()) {
      auto it = std::find_if(s->Champs.begin(), s->Champs.end(), [&](const TSuiviHooks::TChamp& d) {
        return d.Offset == c.Offset && d.Taille == c.Taille;
      });
      if (it == s->Champs.end()) it = s->Champs.insert(s->Champs.end(), {c.Offset, c.Taille, {}});
      it->Hooks.push_back(static_cast<uint32_t>(k));
    }
  }
  std::sort(s->Champs.begin(), s->Champs.end(), [](const auto& a, const auto& b) {
    return (a.Taille != 0) != (b.Taille != 0) ? a.Taille == 0 : a.Offset < b.Offset;
  });
  for (size_t j = 0; j < s->Champs.size(); ++j) {
    const TSuiviHooks::TChamp& c = s->Champs[j];
    if (c.Taille == 0) {
      ++s->NbTextes;
    } else if (!s->Plages.empty() &&
               s->Plages.back().Offset + s->Plages.back().Taille == c.Offset) {
      s->Plages.back().Taille += c.Taille;
      s->Plages.back().Fin = j + 1;
    } else {
      s->Plages.push_back({c.Offset, c.Taille, j, j + 1});
    }
  }
  s->Mots = TMotsMasques(FDescription.TailleEnregistrement);
  for (const TSuiviHooks::TPlage& p : s->Plages) s->Mots.Ajouter(p.Offset, p.Taille);
  FSuiviHooks = std::move(s);
  return *FSuiviHooks;
}

namespace {

const UString& TexteEn(const char* AEnregistrement, size_t AOffset) {
  return *reinterpret_cast<const UString*>(AEnregistrement + AOffset);
}

// Exact equality of two texts of the same length, contents as bytes.
bool MemesCaracteres(const UString& A, const UString& B) {
  return A.empty() || A.data() == B.data() ||
         std::memcmp(A.data(), B.data(), A.size() * sizeof(char16_t)) == 0;
}

}  // namespace

bool TCustomXi::DoModifier(uint32_t ANumero, const void* AEnregistrement) {
  FHookRefusant = nullptr;
  TArticleXi_* a = ArticleOuNil(ANumero);
  if (!a) {
    FDernierResultat = CResultatModificationInexistant;
    return false;
  }
  void* LEnregistrement = FDescription.Enregistrement(a);
  // The hooks that the change leaves nothing to do (an index whose key and
  // mode stay) are neither asked nor told: a change of one field costs the
  // hooks that follow it. Each key field of the indexes is compared once for
  // all the indexes that follow it, the plain ones first together as masked
  // words of the record; while an index has put-off work, or for a record
  // changed in place (no old one to compare with), each hook answers for
  // itself. Hooks added while the change is asked are asked and told after
  // the others.
  const size_t LNbHooks = FHooks.size();
  TRangsHooks LAVisiter(LNbHooks);
  if (AEnregistrement == LEnregistrement) {
    for (size_t k = 0; k < LNbHooks; ++k) LAVisiter.Ajouter(k);
  } else if (FTravauxDifferes > 0) {
    for (size_t k = 0; k < LNbHooks; ++k)
      if (!FHooks[k]->ModificationSansEffet(LEnregistrement, AEnregistrement)) LAVisiter.Ajouter(k);
  } else {
    const TSuiviHooks& LSuivi = SuiviHooks();
    const auto* x = static_cast<const char*>(LEnregistrement);
    const auto* y = static_cast<const char*>(AEnregistrement);
    // The texts' lengths together, without a branch each; their contents
    // then.
    size_t LEcartsLongueurs = 0;
    for (size_t j = 0; j < LSuivi.NbTextes; ++j) {
      const size_t o = LSuivi.Champs[j].Offset;
      LEcartsLongueurs |= TexteEn(x, o).size() ^ TexteEn(y, o).size();
    }
    for (size_t j = 0; j < LSuivi.NbTextes; ++j) {
      const TSuiviHooks::TChamp& c = LSuivi.Champs[j];
      const UString& LAvant = TexteEn(x, c.Offset);
      const UString& LApres = TexteEn(y, c.Offset);
      if ((LEcartsLongueurs != 0 && LAvant.size() != LApres.size()) ||
          !MemesCaracteres(LAvant, LApres))
        for (uint32_t k : c.Hooks) LAVisiter.Ajouter(k);
    }
    if (LSuivi.Mots.Differents(x, y)) {
      for (const TSuiviHooks::TPlage& p : LSuivi.Plages) {
        if (std::memcmp(x + p.Offset, y + p.Offset, p.Taille) == 0) continue;
        for (size_t j = p.Debut; j < p.Fin; ++j) {
          const TSuiviHooks::TChamp& c = LSuivi.Champs[j];
          if (std::memcmp(x + c.Offset, y + c.Offset, c.Taille) != 0)
            for (uint32_t k : c.Hooks) LAVisiter.Ajouter(k);
        }
      }
    }
    for (const auto& [k, i] : LSuivi.Filtres)
      if (!i->MemeMode(LEnregistrement, AEnregistrement)) LAVisiter.Ajouter(k);
    if (OptionsLibrairies().xi.verifindexes)
      for (const auto& [k, i] : LSuivi.FiltresSurLesCles)
        if (!LAVisiter.Contient(k) && !i->MemeMode(LEnregistrement, AEnregistrement))
          throw Exception(Charger(RS_ErreurTriMode));
    for (uint32_t k : LSuivi.Autres)
      if (!FHooks[k]->ModificationSansEffet(LEnregistrement, AEnregistrement)) LAVisiter.Ajouter(k);
  }
  const auto Demander = [&](size_t k) {
    if (FHooks[k]->AvantModification(ANumero, LEnregistrement, AEnregistrement)) return true;
    FHookRefusant = FHooks[k].get();
    FDernierResultat = CResultatModificationRefusee;
    return false;
  };
  if (!LAVisiter.PourChaque(Demander)) return false;
  for (size_t k = LNbHooks; k < FHooks.size(); ++k)
    if (!Demander(k)) return false;
  ConcretiserTransaction();
  if (TInfosTransaction* i = FInfosTransaction) {
    if (a->FTampon != i->Niveau + 1 && a->FTampon != i->Niveau + 2) {
      auto* b = static_cast<TArticleXi_*>(FAllocateurBackups.AllouerObjet());
      b->FTampon = a->FTampon;
      b->FArticleSauve = a;
      FDescription.Copier(LEnregistrement, FDescription.Enregistrement(b));
      i->Backups.push_back(b);
      a->FTampon = i->Niveau + 2;
    }
  }
  if (AEnregistrement != LEnregistrement) FDescription.Copier(AEnregistrement, LEnregistrement);
  // The key held by the hash index, not the record's old one: the record may
  // have been changed in place.
  if (FIndexHache && CleHachee(a) != a->FCleHachee) {
    FIndexHache->Retirer(a->FCleHachee, ANumero);
    a->FCleHachee = CleHachee(a);
    FIndexHache->Ajouter(a->FCleHachee, ANumero);
  }
  LAVisiter.PourChaque([&](size_t k) {
    FHooks[k]->ApresModification(ANumero);
    return true;
  });
  for (size_t k = LNbHooks; k < FHooks.size(); ++k) FHooks[k]->ApresModification(ANumero);
  FDernierResultat = CResultatFait;
  return true;
}

bool TCustomXi::DoSupprimer(uint32_t ANumero) {
  FHookRefusant = nullptr;
  TArticleXi_* a = ArticleOuNil(ANumero);
  if (!a) {
    FDernierResultat = CResultatSuppressionInexistant;
    return false;
  }
  for (size_t k = 0; k < FHooks.size(); ++k) {
    if (!FHooks[k]->AvantSuppression(ANumero, FDescription.Enregistrement(a))) {
      // Refused: nothing changes; the hook is the refusing hook.
      FHookRefusant = FHooks[k].get();
      return false;
    }
  }
  ConcretiserTransaction();
  const bool LLocal = EstNumeroLocal(ANumero);
  if (LLocal) {
    FListeLocaux.SetVal(static_cast<int32_t>(~ANumero), nullptr);
  } else {
    const uint32_t LPlusHaut = static_cast<uint32_t>(FNbArticles + FNumerosLibres.Count());
    if (ANumero < LPlusHaut) {
      FNumerosLibres.Add(ANumero);
    } else {
      const uint32_t LPrecedent = FNbArticles > 1 ? NumeroDeRang(FNbArticles - 1) : 0;
      while (FNumerosLibres.Count() && FNumerosLibres.Last() > LPrecedent)
        FNumerosLibres.Delete(FNumerosLibres.Count() - 1);
    }
    FListeArticles.SetVal(static_cast<int32_t>(ANumero - 1), nullptr);
  }
  if (FIndexHache) FIndexHache->Retirer(a->FCleHachee, ANumero);
  SortirArticle(a);
  for (size_t k = 0; k < FHooks.size(); ++k) FHooks[k]->ApresSuppression(ANumero);
  if (!LLocal) --FNbArticles;
  FDernierResultat = CResultatFait;
  return true;
}

namespace {

// From this many articles, a table emptied outside any level frees them on a
// thread of its own.
constexpr int32_t KArticlesLiberesAPart = 16384;

// A value of the type frees only memory of its own when destroyed: numbers,
// sets, texts, and records and arrays of them (no interface nor object,
// whose release could reach what other threads hold).
bool DestructionPropre(const TInfoType* AType) {
  if (!AType) return false;
  switch (AType->Genre) {
    case tkInteger:
    case tkChar:
    case tkWChar:
    case tkEnumeration:
    case tkFloat:
    case tkSet:
    case tkInt64:
    case tkString:
    case tkLString:
    case tkWString:
    case tkUString:
      return true;
    case tkArray:
    case tkDynArray:
      return DestructionPropre(AType->TypeElement);
    case tkRecord:
      return std::all_of(AType->Champs.begin(), AType->Champs.end(),
                         [](const TInfoChampType& c) { return DestructionPropre(c.Type); });
    default:
      return false;
  }
}

}  // namespace

void TCustomXi::Vider() {
  ConcretiserTransaction();
  for (size_t k = 0; k < FHooks.size(); ++k) FHooks[k]->Vider();
  if (TInfosTransaction* i = FInfosTransaction) {
    for (int32_t p = 0; p < FListeArticles.Count(); ++p) {
      TArticleXi_* a = FListeArticles.GetVal(p);
      if (a && a->FTampon != i->Niveau + 1) i->Supprimes.push_back(a);
    }
    for (int32_t p = 0; p < FListeLocaux.Count(); ++p) {
      TArticleXi_* a = FListeLocaux.GetVal(p);
      if (a && a->FTampon != i->Niveau + 1) i->Supprimes.push_back(a);
    }
    for (TArticleXi_* a : i->Crees) LibererArticle(a);
    i->Crees.clear();
  } else if (FAllocateurArticles.NbObjets() >= KArticlesLiberesAPart &&
             DestructionPropre(FDescription.TypeInfo)) {
    FAllocateurArticles.ClearEnArrierePlan();
  } else {
    FAllocateurArticles.Clear();
  }
  FNumerosLibres.Clear();
  FListeArticles.Clear();
  FListeLocaux.Clear();
  FNbArticles = 0;
  if (FIndexHache) FIndexHache->Vider();
}

void TCustomXi::LibererArticle(TArticleXi_* AArticle) {
  AArticle->FTampon = -1;
  FAllocateurArticles.DetruireObjet(AArticle);
}

void TCustomXi::RetirerDesCrees(TInfosTransaction& AInfos, TArticleXi_* AArticle) {
  const uint32_t p = AArticle->FPosCrees;
  TArticleXi_* LDernier = AInfos.Crees.back();
  AInfos.Crees[p] = LDernier;
  LDernier->FPosCrees = p;
  AInfos.Crees.pop_back();
}

void TCustomXi::SortirArticle(TArticleXi_* AArticle) {
  TInfosTransaction* i = FInfosTransaction;
  if (!i) {
    LibererArticle(AArticle);
  } else if (AArticle->FTampon == i->Niveau + 1) {
    RetirerDesCrees(*i, AArticle);
    LibererArticle(AArticle);
  } else {
    // Kept until commit: the article list's rollback puts it back.
    i->Supprimes.push_back(AArticle);
  }
}

// ---------------------------------------------------------------------------
// Transactions

int32_t TCustomXi::NiveauTransaction() const {
  return FInfosTransaction ? FInfosTransaction->Niveau : 0;
}

void TCustomXi::DebutTransaction() {
  ++FNbTransactionsEnAttente;
}

std::unique_ptr<TEtatXi> TCustomXi::CreerEtatNiveau() const {
  return std::make_unique<TEtatXi>();
}

void TCustomXi::SauverEtat(TEtatXi& AEtat) const {
  AEtat.InfosTransaction = FInfosTransaction;
  AEtat.NbTransactionsEnAttente = FNbTransactionsEnAttente;
  AEtat.NbArticles = FNbArticles;
}

void TCustomXi::AssignerEtat(const TEtatXi& AEtat) {
  FInfosTransaction = AEtat.InfosTransaction;
  FNbTransactionsEnAttente = AEtat.NbTransactionsEnAttente;
  FNbArticles = AEtat.NbArticles;
}

TInfosTransaction* TCustomXi::PrendreInfosTransaction() {
  if (!FInfosLibres.empty()) {
    TInfosTransaction* i = FInfosLibres.back().release();
    FInfosLibres.pop_back();
    return i;
  }
  auto* i = new TInfosTransaction;
  i->Copie = CreerEtatNiveau();
  return i;
}

void TCustomXi::RendreInfosTransaction(TInfosTransaction* AInfos) {
  AInfos->Backups.clear();
  AInfos->Crees.clear();
  AInfos->Supprimes.clear();
  AInfos->CopiesHooks.clear();
  FInfosLibres.emplace_back(AInfos);
}

void TCustomXi::CreerNiveauTransaction() {
  --FNbTransactionsEnAttente;
  TInfosTransaction* i = PrendreInfosTransaction();
  SauverEtat(*i->Copie);
  i->Niveau = FInfosTransaction ? FInfosTransaction->Niveau + 4 : 4;
  i->CopiesHooks.reserve(FHooks.size());
  for (const auto& h : FHooks) i->CopiesHooks.emplace_back(h.get(), h->InitTrans());
  FNumerosLibres.InitTrans();
  FListeArticles.InitTrans();
  FListeLocaux.InitTrans();
  FInfosTransaction = i;
  FNbTransactionsEnAttente = 0;
}

void TCustomXi::Fusionner(TInfosTransaction& AInfos) {
  TInfosTransaction* e = AInfos.Copie->InfosTransaction;
  for (TArticleXi_* b : AInfos.Backups) {
    TArticleXi_* a = b->FArticleSauve;
    a->FTampon = b->FTampon;
    if (!e || a->FTampon == e->Niveau + 1 || a->FTampon == e->Niveau + 2) {
      FAllocateurBackups.DetruireObjet(b);
    } else {
      e->Backups.push_back(b);
      a->FTampon = e->Niveau + 2;
    }
  }
  for (TArticleXi_* a : AInfos.Supprimes) {
    if (!e) {
      LibererArticle(a);
    } else if (a->FTampon == e->Niveau + 1) {
      RetirerDesCrees(*e, a);
      LibererArticle(a);
    } else {
      e->Supprimes.push_back(a);
    }
  }
  for (TArticleXi_* a : AInfos.Crees) {
    if (e) {
      a->FTampon = e->Niveau + 1;
      a->FPosCrees = static_cast<uint32_t>(e->Crees.size());
      e->Crees.push_back(a);
    } else {
      a->FTampon = -2;
    }
  }
}

void TCustomXi::Annuler(TInfosTransaction& AInfos) {
  // The hash index forgets the articles the level created, then takes back
  // those it deleted; the changed ones (deleted or not) come back below with
  // their saved records. The last created go first: Idents in sequence sit
  // in one run of slots, which each removal scans to its end.
  if (FIndexHache) {
    for (auto c = AInfos.Crees.rbegin(); c != AInfos.Crees.rend(); ++c)
      FIndexHache->Retirer((*c)->FCleHachee, (*c)->FNumero);
    for (TArticleXi_* a : AInfos.Supprimes)
      if (a->FTampon != AInfos.Niveau + 2) FIndexHache->Ajouter(a->FCleHachee, a->FNumero);
  }
  for (TArticleXi_* b : AInfos.Backups) {
    TArticleXi_* a = b->FArticleSauve;
    FDescription.Copier(FDescription.Enregistrement(b), FDescription.Enregistrement(a));
    a->FTampon = b->FTampon;
    FAllocateurBackups.DetruireObjet(b);
    if (FIndexHache) {
      // Still in the list (not deleted by the level): held under its current key.
      const bool LIndexe = ArticleOuNil(a->FNumero) == a;
      if (LIndexe && CleHachee(a) == a->FCleHachee) continue;
      if (LIndexe) FIndexHache->Retirer(a->FCleHachee, a->FNumero);
      a->FCleHachee = CleHachee(a);
      FIndexHache->Ajouter(a->FCleHachee, a->FNumero);
    }
  }
  for (TArticleXi_* a : AInfos.Crees) LibererArticle(a);
}

void TCustomXi::Commit() {
  if (FNbTransactionsEnAttente > 0) {
    --FNbTransactionsEnAttente;
    return;
  }
  TInfosTransaction* i = FInfosTransaction;
  if (!i) ErreurCommitSansTransaction(ClassName());
  if (i->Copie->NbTransactionsEnAttente > 0) {
    // Levels opened before this one and never changed: this level stands for
    // them until they are closed.
    --i->Copie->NbTransactionsEnAttente;
    return;
  }
  Fusionner(*i);
  FInfosTransaction = i->Copie->InfosTransaction;
  FNumerosLibres.Commit();
  FListeArticles.Commit();
  FListeLocaux.Commit();
  for (auto& [h, c] : i->CopiesHooks) h->Commit(c.get());
  RendreInfosTransaction(i);
}

void TCustomXi::Rollback() {
  if (FNbTransactionsEnAttente > 0) {
    --FNbTransactionsEnAttente;
    return;
  }
  TInfosTransaction* i = FInfosTransaction;
  if (!i) ErreurRollbackSansTransaction(ClassName());
  Annuler(*i);
  for (auto& [h, c] : i->CopiesHooks) h->Rollback(c.get());
  FSuiviHooks.reset();  // a hook given back its filter
  FNumerosLibres.Rollback();
  AssignerEtat(*i->Copie);
  FListeArticles.Rollback();
  FListeLocaux.Rollback();
  RendreInfosTransaction(i);
}

// ---------------------------------------------------------------------------
// TEnsembleNumerosArticles

TEnsembleNumerosArticles::TEnsembleNumerosArticles(TCustomXi* ATable)
    : FHook(CreerNonCompte<TWrapperCollection>(ATable, this)) {
  ATable->AjouterHook(FHook);
}

TEnsembleNumerosArticles::~TEnsembleNumerosArticles() {
  if (!FHook) return;
  FHook->FEnsemble = nullptr;
  FHook->Table()->RetirerHook(FHook);
  FHook->Detruire();
}

TWrapperCollection::TWrapperCollection(TCustomXi* ATable, TEnsembleNumerosArticles* AEnsemble)
    : THookXi(ATable), FEnsemble(AEnsemble) {}

TWrapperCollection::~TWrapperCollection() {
  if (FEnsemble) FEnsemble->FHook = nullptr;
}

void TWrapperCollection::ApresSuppression(uint32_t ANumero) {
  if (FEnsemble) FEnsemble->Remove(ANumero);
}

void TWrapperCollection::Vider() {
  if (FEnsemble) FEnsemble->Clear();
}

std::unique_ptr<TCopieHookXi> TWrapperCollection::InitTrans() {
  if (FEnsemble) FEnsemble->InitTrans();
  return nullptr;
}

void TWrapperCollection::Rollback(TCopieHookXi*) {
  if (FEnsemble) FEnsemble->Rollback();
}

void TWrapperCollection::Commit(TCopieHookXi*) {
  if (FEnsemble) FEnsemble->Commit();
}

// ---------------------------------------------------------------------------
// TChampTri

TChampTri::TChampTri(bool ALibererSurDerniereReference, TCustomXi* ATable, UStringView AChampRang,
                     TFonctionComparaisonArticles AComparaison, const void* AContexte)
    : TObjetInterfacable(ALibererSurDerniereReference),
      FTable(ATable),
      FChamp(ATable->GetInfosChamps().GetInfoChamp(AChampRang)),
      FComparaison(AComparaison),
      FContexte(AContexte) {
  if (!FChamp || FChamp->TypeKind() != tkInteger || !FChamp->TypeInfo() ||
      FChamp->TypeInfo()->TailleCpp != 4)
    throw EExceptionErreurCreationIndex(Format(RS_ErreurCreationIndexChamp, {AChampRang}));
}

int64_t TChampTri::Rang(uint32_t ANumero) const {
  return FChamp->TypeInfo()->LireOrdinal(FChamp->Adresse(FTable->Enregistrement(ANumero)));
}

void TChampTri::MettreAJour() {
  if (FTable->NbArticles() <= 1) return;
  bool LAJour = static_cast<int32_t>(FNumeros.size()) == FTable->NbArticles();
  for (size_t k = 0; LAJour && k < FNumeros.size(); ++k)
    LAJour = FTable->ArticleExiste(FNumeros[k]);
  if (!LAJour) FNumeros = FTable->GetNumerosArticles();
  auto LAvant = [&](uint32_t a, uint32_t b) {
    int c = FComparaison(FContexte, FTable->Enregistrement(a), FTable->Enregistrement(b), 0);
    return c < 0 || (c == 0 && a < b);
  };
  bool LOrdonne = true;
  for (size_t k = 1; LOrdonne && k < FNumeros.size(); ++k)
    LOrdonne = Rang(FNumeros[k]) > Rang(FNumeros[k - 1]) && LAvant(FNumeros[k - 1], FNumeros[k]);
  if (LOrdonne) return;
  FNumeros = FTable->GetNumerosArticles();
  std::stable_sort(FNumeros.begin(), FNumeros.end(), LAvant);
  TCustomXi::TBufferTmp LBuffer(FTable);
  for (size_t k = 0; k < FNumeros.size(); ++k) {
    FTable->LireArticle(FNumeros[k], LBuffer.Get());
    FChamp->TypeInfo()->EcrireOrdinal(FChamp->Adresse(LBuffer.Get()), static_cast<int64_t>(k + 1));
    FTable->DoModifier(FNumeros[k], LBuffer.Get());
  }
}

// ---------------------------------------------------------------------------
// TDbgXi

namespace {
std::vector<uint8_t> Bloc(TDebugStream& AFlux) {
  const auto& o = AFlux.Octets();
  const uint32_t n = static_cast<uint32_t>(o.size());
  std::vector<uint8_t> r(8 + o.size());
  const uint8_t LEntete[8] = {
      0xEF, 0xBE, 0xAD, 0xDE, uint8_t(n), uint8_t(n >> 8), uint8_t(n >> 16), uint8_t(n >> 24)};
  std::memcpy(r.data(), LEntete, 8);
  if (n) std::memcpy(r.data() + 8, o.data(), n);
  return r;
}
}  // namespace

std::vector<uint8_t> TDbgXi::NomsChamps(TCustomXi* ATable) {
  try {
    TDebugStream f;
    ATable->GetInfosChamps().AjouterNomsChamps(f, mfStd);
    return Bloc(f);
  } catch (...) {
    return {};
  }
}

std::vector<uint8_t> TDbgXi::Contenu(TCustomXi* ATable, int32_t APremier, int32_t ANombre,
                                     TIndexXi* AIndex) {
  try {
    TIndexXi* LIndex = AIndex ? AIndex : ATable->IndexCreation();
    const TInfosChamps& LInfos = ATable->GetInfosChamps();
    TDebugStream f;
    for (int32_t p = APremier; p < APremier + ANombre; ++p) {
      const uint32_t n = LIndex->NumeroDeRang(p);
      f.Ecrire(U(std::to_string(n)));
      if (const void* e = ATable->Enregistrement(n))
        LInfos.AjouterStrContenu(e, f, mfStd);
      else
        LInfos.AjouterContenuInexistant(f, mfStd);
    }
    return Bloc(f);
  } catch (...) {
    return {};
  }
}

}  // namespace tessaron
