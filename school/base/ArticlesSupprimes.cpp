// Deleted articles for the teacher grading client (ArticlesSupprimes.h).
#include "school/base/ArticlesSupprimes.h"

#include <new>

#include "database/NetBase.h"
#include "database/NetXi.h"
#include "foundation/noyau/Flux.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/Ressources.h"
#include "service/application/Ressources.h"
#include "service/base/ContexteSerialisationNetBase.h"

namespace tessaron {

// Writes and reads, table by table, lists of deleted articles whose records have a layout known
// only at run time. Each article holds a raw record built from its table's description and leaves
// the byte format to that table. Reading therefore resolves the table by name first, then creates
// its articles, then fills them from the stream. Writing and reading must keep the same field
// order, since the stream has no markers to resynchronise on.
TS_DECLARER_CLASSE_SERIALISABLE(TNetArticlesSupprimes);

namespace {

const TDescriptionEnregistrement& DescriptionStockeeArticlesSupprimes(const TNetXi* ANetXi) {
  // A stored table gets its description in AfterConstruction, before any use.
  return *ANetXi->Serialisateur();
}

// A count read from the stream: not negative, and at most what the remaining
// bytes can hold at AOctetsMin bytes per item.
int32_t LireCompteArticlesSupprimes(IFormatter* AFormatter, int64_t AOctetsMin) {
  int32_t n = 0;
  if (AFormatter->LireLongInt(n) < 0 || n < 0) throw EReadError(Charger(RS_ErreurLectureFlux));
  // The division rounds down: with 20 bytes left and 8 per item, a count of 3 is refused because
  // only 2 fit. This keeps a corrupt count from driving a huge loop. Without a stream to measure,
  // only the sign is checked.
  if (TStream* f = AFormatter->GetFlux(); f && f->Restant() / AOctetsMin < n)
    throw EReadError(Charger(RS_ErreurLectureFlux));
  return n;
}

}  // namespace

// --- TArticleNetXiSerialise

TArticleNetXiSerialise::TArticleNetXiSerialise(TNetXi* ANetXi)
    : TObjetSerialisable(true), FNetXi(ANetXi) {
  const TDescriptionEnregistrement& d = DescriptionStockeeArticlesSupprimes(FNetXi);
  FEnregistrement =
      ::operator new(d.TailleEnregistrement, std::align_val_t(d.AlignementEnregistrement));
  // The destructor does not run when a constructor throws, so the raw storage has to be released
  // here before rethrowing.
  try {
    d.ConstruireEnregistrement(FEnregistrement);
  } catch (...) {
    ::operator delete(FEnregistrement, std::align_val_t(d.AlignementEnregistrement));
    throw;
  }
}

TArticleNetXiSerialise::~TArticleNetXiSerialise() {
  const TDescriptionEnregistrement& d = DescriptionStockeeArticlesSupprimes(FNetXi);
  // The record's own members are destroyed before its storage goes, and the alignment must be the
  // one used at allocation. Both come from the table's description, read again here.
  d.DetruireEnregistrement(FEnregistrement);
  ::operator delete(FEnregistrement, std::align_val_t(d.AlignementEnregistrement));
}

void TArticleNetXiSerialise::Serialiser(IFormatter* AFormatter, TCustomFormatSerialisation*) {
  FNetXi->EcrireArticle(AFormatter, FEnregistrement);
}

void TArticleNetXiSerialise::Deserialiser(IFormatter* AFormatter, TCustomFormatSerialisation*) {
  FNetXi->LireArticle(AFormatter, FEnregistrement);
}

// --- TNetArticlesSupprimes

TNetArticlesSupprimes::TNetArticlesSupprimes(bool ALibererSurDerniereReference)
    : TObjetSerialisable(ALibererSurDerniereReference) {}

TNetArticlesSupprimes::TNetArticlesSupprimes(TNetBase* ANetBase)
    : TObjetSerialisable(true), FNetBase(ANetBase) {}

TNetArticlesSupprimes::~TNetArticlesSupprimes() = default;

TListeArticlesASupprimer& TNetArticlesSupprimes::Liste(const UString& ANomTable) {
  // Indexing inserts a null pointer for a new name, which the next line fills at once.
  auto& l = FListes[ANomTable];
  if (!l) l = std::make_unique<TListeArticlesASupprimer>();
  return *l;
}

void TNetArticlesSupprimes::SetListe(const UString& ANomTable,
                                     std::unique_ptr<TListeArticlesASupprimer> AListe) {
  // AListe must not be null, because Serialiser dereferences every stored list.
  FListes[ANomTable] = std::move(AListe);
}

void TNetArticlesSupprimes::Serialiser(IFormatter* AFormatter,
                                       TCustomFormatSerialisation* AFormat) {
  TObjetSerialisable::Serialiser(AFormatter, AFormat);
  AFormatter->EcrireLongInt(static_cast<int32_t>(FListes.size()));
  // The map iterates in name order, so the tables are written sorted by name, whatever order they
  // were added in.
  for (const auto& [LNom, LListe] : FListes) {
    AFormatter->EcrireString(LNom);
    AFormatter->EcrireLongInt(LListe->Nombre());
    for (int32_t i = 0; i < LListe->Nombre(); ++i)
      LListe->Article(i)->Serialiser(AFormatter, AFormat);
  }
}

void TNetArticlesSupprimes::Deserialiser(IFormatter* AFormatter,
                                         TCustomFormatSerialisation* AFormat) {
  FListes.clear();
  TObjetSerialisable::Deserialiser(AFormatter, AFormat);
  // A table takes at least its name's length and its count.
  const int32_t LNombreTables = LireCompteArticlesSupprimes(AFormatter, 8);
  for (int32_t t = 0; t < LNombreTables; ++t) {
    UString LNom;
    if (AFormatter->LireString(LNom) < 0) throw EReadError(Charger(RS_ErreurLectureFlux));
    TNetXi* LNetXi = TrouverNetXi(AFormatter, LNom);
    const int32_t LNombreArticles = LireCompteArticlesSupprimes(AFormatter, 1);
    auto LListe = std::make_unique<TListeArticlesASupprimer>();
    for (int32_t i = 0; i < LNombreArticles; ++i) {
      auto LArticle = Nouveau<TArticleNetXiSerialise>(LNetXi);
      LArticle->Deserialiser(AFormatter, AFormat);
      LListe->Ajouter(std::move(LArticle));
    }
    // Stored only once all its articles are read: a failure midway drops this table's list but
    // keeps those of earlier tables. A name that appears twice keeps its last list.
    FListes[LNom] = std::move(LListe);
  }
}

TNetXi* TNetArticlesSupprimes::TrouverNetXi(IFormatter* AFormatter, const UString& ANom) const {
  TNetXi* r = nullptr;
  if (FNetBase) {
    r = FNetBase->GetNetTableParNom(ANom);
  } else {
    try {
      // An EListError is swallowed so that a failed lookup ends in the same EReadError as a null
      // result.
      r = NetXiDuContexte(AFormatter, ANom);
    } catch (const EListError&) {
    }
  }
  // A table without a description is refused too, as the article constructor dereferences it.
  if (!r || !r->Serialisateur()) throw EReadError(Format(RS_TableStockeeInconnue, {ANom}));
  return r;
}

}  // namespace tessaron
