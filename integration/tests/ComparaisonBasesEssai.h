// The differences between two memory bases of the same tables, article by
// article: each article of a table is matched by its Ident (by rank in a
// table without Ident index) and compared field by field, its references
// given as the Idents of their targets (article numbers are each base's
// own). A field is compared on the bytes the binary formatter writes of it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "database/BaseXi.h"
#include "database/XiCS.h"
#include "foundation/noyau/Flux.h"
#include "foundation/serialisation/BinaryFormatter.h"

namespace tessaron::essai {

class TComparaisonBases {
 public:
  // At most AMax differences are kept; Total counts them all.
  explicit TComparaisonBases(size_t AMax = 30) : FMax(AMax) {}

  void Comparer(const TBaseXi& A, const TBaseXi& B) {
    if (A.Tables().size() != B.Tables().size()) {
      Noter("nombre de tables " + std::to_string(A.Tables().size()) + " / " +
            std::to_string(B.Tables().size()));
      return;
    }
    for (size_t i = 0; i < A.Tables().size(); ++i) {
      TXiClientServeur_* a = A.Tables()[i];
      TXiClientServeur_* b = B.Tables()[i];
      if (a && b) ComparerTables(*a, *b);
    }
  }

  std::vector<std::string> Differences;
  size_t Total = 0;
  int64_t ArticlesCompares = 0;

 private:
  using TChamps = std::vector<std::pair<std::string, std::string>>;

  void Noter(std::string ATexte) {
    if (++Total <= FMax) Differences.push_back(std::move(ATexte));
  }

  void ComparerTables(TXiClientServeur_& A, TXiClientServeur_& B) {
    const std::string LNom = VersUtf8(UString(A.Classe().Nom));
    if (A.NbArticles() != B.NbArticles())
      Noter(LNom + " : " + std::to_string(A.NbArticles()) + " / " + std::to_string(B.NbArticles()) +
            " articles");
    const bool LParIdent = A.IndexIdent() && B.IndexIdent();
    for (int32_t r = 1; r <= A.NbArticles(); ++r) {
      const uint32_t n = A.NumeroDeRang(r);
      const uint32_t LIdent = LParIdent ? A.GetIdent(n) : 0;
      const uint32_t m = LParIdent ? B.GetNumeroParIdent(LIdent) : B.NumeroDeRang(r);
      const std::string LArticle =
          LNom + (LParIdent ? " Ident " + std::to_string(LIdent) : " rang " + std::to_string(r));
      if (m == 0) {
        Noter(LArticle + " : absent");
        continue;
      }
      ++ArticlesCompares;
      const TChamps LA = Champs(A, n);
      const TChamps LB = Champs(B, m);
      for (size_t k = 0; k < LA.size() && k < LB.size(); ++k)
        if (LA[k].second != LB[k].second) Noter(LArticle + " : champ " + LA[k].first);
    }
  }

  // The fields of the article's record, its references as Idents.
  static TChamps Champs(TXiClientServeur_& ATable, uint32_t ANumero) {
    const TDescriptionEnregistrement& d = ATable.Description();
    const std::align_val_t LAlignement{d.AlignementEnregistrement};
    struct TLiberer {
      const TDescriptionEnregistrement& d;
      std::align_val_t a;
      void operator()(void* p) const {
        d.DetruireEnregistrement(p);
        ::operator delete(p, a);
      }
    };
    void* p = ::operator new(d.TailleEnregistrement, LAlignement);
    d.ConstruireEnregistrement(p);
    const std::unique_ptr<void, TLiberer> LCopie(p, TLiberer{d, LAlignement});
    d.Copier(ATable.Enregistrement(ANumero), p);
    for (const auto& r : ATable.Referencements()) r->ConvertirReference(p, &VersIdent, nullptr);
    TChamps LChamps;
    for (const TInfoChampType& c : d.TypeInfo->Champs) {
      TMemoryStream LFlux;
      std::string LOctets;
      try {
        auto f = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LFlux);
        f->EcrireValeur(static_cast<const char*>(p) + c.OffsetCpp, c.Type);
        LOctets.assign(LFlux.Octets().begin(), LFlux.Octets().end());
      } catch (const Exception& x) {
        LOctets = "exception " + VersUtf8(x.Message());
      }
      LChamps.emplace_back(VersUtf8(c.Nom), std::move(LOctets));
    }
    return LChamps;
  }

  static uint32_t VersIdent(void*, TXiClientServeur_* ACible, uint32_t ANumero, bool,
                            bool AParIdent) {
    if (!ACible || AParIdent || ANumero == 0) return ANumero;
    return ACible->ArticleExiste(ANumero) ? ACible->GetIdent(ANumero) : 0xFFFFFFFFu;
  }

  size_t FMax;
};

}  // namespace tessaron::essai
