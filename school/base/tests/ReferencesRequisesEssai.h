// Rows of the school base for tests and benchmarks that care only for some
// fields: a record is created with each required reference it leaves unset
// pointed at a row of the target table, made once per target with that
// table's defaults (its own required references completed the same way)
// and shared by every record after it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <new>

#include "database/Xi.h"
#include "database/XiCS.h"

namespace tessaron {

class TReferencesRequisesEssai {
 public:
  template <class T>
  uint32_t Creer(TXiClientServeur<T>* ATable, T AEnregistrement) {
    Completer(ATable, &AEnregistrement);
    return ATable->CreerArticle(AEnregistrement);
  }

  // ANumero becomes the row shared for ATable.
  void Utiliser(const TXiClientServeur_* ATable, uint32_t ANumero) { FLignes[ATable] = ANumero; }

  // Points the record's invalid references at the shared rows.
  void Completer(TXiClientServeur_* ATable, void* AEnregistrement) {
    for (const TReferencement* r : ATable->ListeReferencesInvalides(AEnregistrement))
      r->ConvertirReference(AEnregistrement, &Convertir, this);
  }

 private:
  static uint32_t Convertir(void* AContexte, TXiClientServeur_* ACible, uint32_t ANumero,
                            bool /*ANilAccepte*/, bool AParIdent) {
    if (!ACible) return ANumero;
    const uint32_t n = static_cast<TReferencesRequisesEssai*>(AContexte)->LigneDe(ACible);
    return AParIdent ? ACible->GetIdent(n) : n;
  }

  uint32_t LigneDe(TXiClientServeur_* ACible) {
    if (const auto i = FLignes.find(ACible); i != FLignes.end()) return i->second;
    const TDescriptionEnregistrement& d = ACible->Description();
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
    const std::unique_ptr<void, TLiberer> LEnregistrement(p, TLiberer{d, LAlignement});
    ACible->InitialiserArticle(p);
    Completer(ACible, p);
    const uint32_t n = ACible->CreerArticle(p);
    FLignes[ACible] = n;
    return n;
  }

  std::map<const TXiClientServeur_*, uint32_t> FLignes;
};

}  // namespace tessaron
