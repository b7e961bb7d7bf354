#include "school/forms/core/NetXiScoType.h"

#include <bit>
#include <cstring>
#include <vector>

#include "database/BaseXi.h"
#include "database/IdentsEcriture.h"
#include "database/XiCS.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/CopieOctets.h"
#include "foundation/noyau/Format.h"
#include "school/forms/core/TraductionReferences.h"

namespace tessaron {

TS_RESOURCESTRING(RS_ValeurHorsLimites, u"%s : valeur hors limites %d");
TS_RESOURCESTRING(RS_ChampReferenceInvalide,
                  u"Référence %s / %s : champ absent ou non Cardinal (%s)");

namespace {

// Finds a type's fields by name. A plan asks for the fields of one type in
// the order of another, usually the same: each search starts after the last
// field found (a type's field names are unique).
class TChercheurChamps {
 public:
  explicit TChercheurChamps(const TInfoType* AType) : FChamps(AType->Champs) {}

  const TInfoChampType* Trouver(UStringView ANom) {
    const size_t n = FChamps.size();
    for (size_t k = 0, i = FSuivant; k < n; ++k, i = i + 1 == n ? 0 : i + 1)
      if (FChamps[i].Nom.size() == ANom.size() && FChamps[i].Nom == ANom) {
        FSuivant = i + 1 == n ? 0 : i + 1;
        return &FChamps[i];
      }
    return nullptr;
  }

  const TInfoChampType* Trouver(const char16_t* ANom) {
    return ANom ? Trouver(UStringView(ANom)) : nullptr;
  }

 private:
  const std::vector<TInfoChampType>& FChamps;
  size_t FSuivant = 0;
};

bool EstCardinal(const TInfoChampType* c) {
  return c && c->Type->Genre == tkInteger && c->Type->Ordinal == otULong && c->Type->TailleCpp == 4;
}

bool EstOrdinal(const TInfoChampType* c) {
  return c &&
         (c->Type->Genre == tkInteger || c->Type->Genre == tkEnumeration ||
          c->Type->Genre == tkChar) &&
         c->Type->TailleCpp <= 4;
}

uint32_t LireCardinal(const void* ARecord, size_t AOffset) {
  uint32_t v;
  std::memcpy(&v, static_cast<const char*>(ARecord) + AOffset, 4);
  return v;
}

void EcrireCardinal(void* ARecord, size_t AOffset, uint32_t AValeur) {
  std::memcpy(static_cast<char*>(ARecord) + AOffset, &AValeur, 4);
}

}  // namespace

TPlanFormeStockee::TPlanFormeStockee(const TInfoType* AMemoire, const TInfoType* AStocke,
                                     const std::vector<TReferenceStockee>& ARefs, TNetXi& AForme)
    : FForme(AForme) {
  TChercheurChamps LStocke(AStocke), LMemoire(AMemoire);
  for (const auto& r : ARefs) {
    const TInfoChampType* i = LStocke.Trouver(r.ChampIdent);
    const TInfoChampType* n = LMemoire.Trouver(r.ChampNumero);
    const TInfoChampType* gs = LStocke.Trouver(r.ChampGenre);
    const TInfoChampType* gm = LMemoire.Trouver(r.ChampGenre);
    const bool LParGenre = r.ChampGenre != nullptr;
    if (!EstCardinal(i) || !EstCardinal(n) || (LParGenre && (!EstOrdinal(gs) || !EstOrdinal(gm))) ||
        (!LParGenre && !r.Cible))
      throw EInvalidOperation(Format(RS_ChampReferenceInvalide,
                                     {r.ChampIdent ? r.ChampIdent : u"?",
                                      r.ChampNumero ? r.ChampNumero : u"?", AForme.GetNom()}));
    TReference x{};
    x.OffsetIdent = i->OffsetCpp;
    x.OffsetNumero = n->OffsetCpp;
    x.Obligatoire = r.Obligatoire;
    x.AvecSubstitut = r.AvecSubstitut;
    x.Substitut = r.Substitut;
    x.ParGenre = LParGenre;
    if (LParGenre) {
      x.OffsetGenreStocke = gs->OffsetCpp;
      x.OffsetGenreMemoire = gm->OffsetCpp;
      x.TypeGenreStocke = gs->Type;
      x.TypeGenreMemoire = gm->Type;
      x.TypeGenre = r.TypeGenre ? r.TypeGenre : gm->Type;
      x.GenresAcceptes = r.GenresAcceptes;
    } else if (AForme.GetBase()) {
      x.Table = AForme.GetBase()->GetTableDeClasse(*r.Cible);
    }
    FReferences.push_back(x);
  }
  for (const auto& m : AMemoire->Champs) {
    const TInfoChampType* s = LStocke.Trouver(UStringView(m.Nom));
    if (!s) continue;
    if (s->Type == m.Type && m.Type->Operations.Copier) {
      FCopies.push_back(
          {m.OffsetCpp, s->OffsetCpp, m.Type, s->Type, TypeCopie::Valeur, m.Nom.c_str(), true});
      AjouterEnsembles(m.OffsetCpp, m.Type);
    } else if (m.Type->Genre == tkEnumeration && s->Type->Genre == tkInteger &&
               s->Type->TailleCpp == 1)
      FCopies.push_back({m.OffsetCpp, s->OffsetCpp, m.Type, s->Type, TypeCopie::OctetVersEnum,
                         m.Nom.c_str(), false});
  }
  // A reference writes its stored Ident after the copies: a copy over it is
  // not the field's final value.
  for (TCopie& c : FCopies)
    for (const TReference& r : FReferences)
      if (r.OffsetIdent < c.OffsetStocke + c.TypeStocke->TailleCpp &&
          c.OffsetStocke < r.OffsetIdent + 4)
        c.Directe = false;
  FPasCopies = PasCopies(false);
  FPasCopiesSansDirectes = PasCopies(true);
}

std::vector<TPlanFormeStockee::TPasCopie> TPlanFormeStockee::PasCopies(
    bool ASansCopiesDirectes) const {
  std::vector<TPasCopie> r;
  for (size_t k = 0; k < FCopies.size(); ++k) {
    const TCopie& c = FCopies[k];
    if (ASansCopiesDirectes && c.Directe) continue;
    const TInfoType* t = c.TypeMemoire;
    uint32_t LOctets = 0;
    if (c.Genre == TypeCopie::OctetVersEnum) {
      // The stored byte takes the value's low byte, its first in memory.
      if (std::endian::native == std::endian::little &&
          (t->TailleCpp == 1 || t->TailleCpp == 2 || t->TailleCpp == 4 || t->TailleCpp == 8))
        LOctets = 1;
    } else {
      switch (t->Genre) {
        case tkInteger:
        case tkChar:
        case tkWChar:
        case tkEnumeration:
        case tkFloat:
        case tkInt64:
          LOctets = static_cast<uint32_t>(t->TailleCpp);
          break;
        default:
          break;
      }
    }
    if (LOctets && !r.empty() && r.back().Octets &&
        r.back().OffsetMemoire + r.back().Octets == c.OffsetMemoire &&
        r.back().OffsetStocke + r.back().Octets == c.OffsetStocke) {
      r.back().Octets += LOctets;
      continue;
    }
    r.push_back({c.OffsetMemoire, c.OffsetStocke, LOctets,
                 LOctets == 0 && c.Genre == TypeCopie::Valeur && t->Genre == tkUString, k});
  }
  return r;
}

std::vector<TCopieEcriture> TPlanFormeStockee::CopiesDirectes(size_t AOffsetMemoire,
                                                              size_t AOffsetStocke) const {
  std::vector<TCopieEcriture> r;
  for (const TCopie& c : FCopies)
    if (c.Directe)
      r.push_back({AOffsetStocke + c.OffsetStocke, AOffsetMemoire + c.OffsetMemoire,
                   c.TypeStocke->TailleCpp});
  return r;
}

bool TPlanFormeStockee::EcritDans(size_t ADebut, size_t AFin, size_t AOffsetStocke) const {
  const auto Recouvre = [&](size_t AOffset, size_t ATaille) {
    return AOffsetStocke + AOffset < AFin && ADebut < AOffsetStocke + AOffset + ATaille;
  };
  for (const TCopie& c : FCopies)
    if (Recouvre(c.OffsetStocke, c.TypeStocke->TailleCpp)) return true;
  for (const TReference& r : FReferences)
    if (Recouvre(r.OffsetIdent, 4)) return true;
  return false;
}

void TPlanFormeStockee::AjouterEnsembles(size_t AOffset, const TInfoType* AType) {
  if (AType->Genre == tkSet) {
    // Byte k holds the values (Min div 8 + k) * 8 .. + 7.
    TEnsembleCopie e{
        AOffset, std::vector<uint8_t>(static_cast<size_t>(AType->Max / 8 - AType->Min / 8 + 1))};
    for (size_t k = 0; k < e.Masque.size(); ++k)
      for (int b = 0; b < 8; ++b) {
        const int64_t v = (AType->Min / 8) * 8 + static_cast<int64_t>(8 * k) + b;
        if (v >= AType->Min && v <= AType->Max) e.Masque[k] |= static_cast<uint8_t>(1u << b);
      }
    FEnsembles.push_back(std::move(e));
  } else if (AType->Genre == tkRecord) {
    for (const auto& c : AType->Champs) AjouterEnsembles(AOffset + c.OffsetCpp, c.Type);
  } else if (AType->Genre == tkArray && AType->TypeElement) {
    for (size_t i = 0; i < AType->NombreElements; ++i)
      AjouterEnsembles(AOffset + i * AType->TypeElement->TailleCpp, AType->TypeElement);
  }
}

TXiClientServeur_* TPlanFormeStockee::TableDeReference(const TReference& r, const void* ARecord,
                                                       bool AStocke) const {
  if (!r.ParGenre) return r.Table;
  const char* p = static_cast<const char*>(ARecord);
  const int64_t LGenre = AStocke ? r.TypeGenreStocke->LireOrdinal(p + r.OffsetGenreStocke)
                                 : r.TypeGenreMemoire->LireOrdinal(p + r.OffsetGenreMemoire);
  return TableDeGenre(FForme.GetBase(), r.TypeGenre, LGenre, r.GenresAcceptes);
}

void TPlanFormeStockee::VersMemoire(const void* AStocke, void* AMemoire,
                                    IPtr<IErreur>& AErreur) const {
  const char* s = static_cast<const char*>(AStocke);
  char* m = static_cast<char*>(AMemoire);
  for (const TCopie& c : FCopies) {
    if (c.Genre == TypeCopie::Valeur) {
      c.TypeMemoire->Operations.Copier(s + c.OffsetStocke, m + c.OffsetMemoire);
      continue;
    }
    const int64_t v = c.TypeStocke->LireOrdinal(s + c.OffsetStocke);
    if (v < c.TypeMemoire->Min || v > c.TypeMemoire->Max)
      FForme.ErreurConversionLecture(AErreur, Format(RS_ValeurHorsLimites, {UString(c.Nom), v}));
    else
      c.TypeMemoire->EcrireOrdinal(m + c.OffsetMemoire, v);
  }
  for (const TEnsembleCopie& e : FEnsembles) {
    auto* o = reinterpret_cast<uint8_t*>(m + e.Offset);
    for (size_t k = 0; k < e.Masque.size(); ++k) o[k] &= e.Masque[k];
  }
  for (const TReference& r : FReferences) {
    const uint32_t n = TraduireIdentEnNumero(
        TableDeReference(r, AStocke, true), LireCardinal(AStocke, r.OffsetIdent), r.Obligatoire,
        FForme.GetTable(), AErreur, r.AvecSubstitut, r.Substitut);
    EcrireCardinal(AMemoire, r.OffsetNumero, n);
  }
}

void TPlanFormeStockee::CompleterReferencesObligatoires(
    void* AMemoire, const std::function<uint32_t(TXiClientServeur_*)>& ACible) const {
  for (const TReference& r : FReferences) {
    if (!r.Obligatoire || LireCardinal(AMemoire, r.OffsetNumero) != 0) continue;
    if (TXiClientServeur_* t = TableDeReference(r, AMemoire, false))
      EcrireCardinal(AMemoire, r.OffsetNumero, ACible(t));
  }
}

void TPlanFormeStockee::VersStockage(const void* AMemoire, void* AStocke, IPtr<IErreur>& AErreur,
                                     bool ASansCopiesDirectes) const {
  const char* m = static_cast<const char*>(AMemoire);
  char* s = static_cast<char*>(AStocke);
  for (const TPasCopie& p : ASansCopiesDirectes ? FPasCopiesSansDirectes : FPasCopies) {
    if (p.Octets) {
      CopierOctets(s + p.OffsetStocke, m + p.OffsetMemoire, p.Octets);
      continue;
    }
    if (p.Chaine) {
      *reinterpret_cast<UString*>(s + p.OffsetStocke) =
          *reinterpret_cast<const UString*>(m + p.OffsetMemoire);
      continue;
    }
    const TCopie& c = FCopies[p.Copie];
    if (c.Genre == TypeCopie::Valeur)
      c.TypeMemoire->Operations.Copier(m + c.OffsetMemoire, s + c.OffsetStocke);
    else
      c.TypeStocke->EcrireOrdinal(s + c.OffsetStocke,
                                  c.TypeMemoire->LireOrdinal(m + c.OffsetMemoire));
  }
  for (const TReference& r : FReferences) {
    TXiClientServeur_* t = TableDeReference(r, AMemoire, false);
    const uint32_t n = LireCardinal(AMemoire, r.OffsetNumero);
    // A number with its Ident needs none of the translation's other cases:
    // only the others go through it (an optional 0 is none).
    uint32_t i = n != 0 && t ? IdentEcrit(t, n) : 0;
    if (i == 0 && (n != 0 || r.Obligatoire))
      i = TraduireNumeroEnIdent(t, n, r.Obligatoire, FForme.GetTable(), AErreur, r.AvecSubstitut,
                                r.Substitut);
    EcrireCardinal(AStocke, r.OffsetIdent, i);
  }
}

}  // namespace tessaron
