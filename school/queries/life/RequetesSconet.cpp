// The private identifiers of pupils and responsibles.
#include "school/queries/life/RequetesSconet.h"

#include "database/SourceAleatoire.h"

namespace tessaron {

// Chooses and checks private identifiers for two tables with one shared algorithm. Calculer and
// Disponible hold the rules, and the public methods hand them the test of the right table as a
// member pointer, so pupils and responsibles never compete for a value. Nothing is stored or
// reserved: until the caller writes a result, a later call may give the same value to someone
// else.
TRequetesSconet::TRequetesSconet(TXiResponsable* AResponsables, TXiEleve* AEleves)
    : FResponsables(AResponsables), FEleves(AEleves) {}

uint32_t TRequetesSconet::IdPrvDecale(uint32_t AIdPrv) {
  return EstTailleAcceptable(AIdPrv) ? AIdPrv + CLimiteIdPrv : AIdPrv;
}

uint32_t TRequetesSconet::IdPrvComplementaire(uint32_t AIdPrv) {
  // Tested first because the empty value also exceeds the limit and would otherwise become 67295.
  // Other values swap forms: 4512 gives 104512, and 104512 gives 4512.
  if (EstIdPrvVide(AIdPrv)) return AIdPrv;
  return EstTailleAcceptable(AIdPrv) ? AIdPrv + CLimiteIdPrv : AIdPrv % CLimiteIdPrv;
}

// A responsible's value is unique (TrouverParIdPrv); a pupil's need not be,
// so every holder the index lists counts.
bool TRequetesSconet::DetenuParAutreResponsable(uint32_t AIdPrv, uint32_t AResponsable) const {
  if (!FResponsables) return false;
  const uint32_t n = FResponsables->TrouverParIdPrv(AIdPrv);
  return n != 0 && n != AResponsable;
}

bool TRequetesSconet::DetenuParAutreEleve(uint32_t AIdPrv, uint32_t AEleve) const {
  if (!FEleves) return false;
  for (uint32_t n : FEleves->ListerParIdPrv(AIdPrv))
    if (n != AEleve) return true;
  return false;
}

bool TRequetesSconet::Disponible(uint32_t AIdPrv, uint32_t ANumero, bool AStrict,
                                 TDetenu ADetenu) const {
  if (EstIdPrvVide(AIdPrv) || (AStrict && !EstTailleAcceptable(AIdPrv))) return false;
  if ((this->*ADetenu)(AIdPrv, ANumero)) return false;
  if (!EstTailleAcceptable(AIdPrv)) return true;
  // Checks the shifted form too: 4512 leads to 104512, which is past the limit, so the recursion
  // stops there. AStrict must be false or that second value would be refused for its size.
  return Disponible(AIdPrv + CLimiteIdPrv, ANumero, false, ADetenu);
}

bool TRequetesSconet::IdPrvResponsableDisponible(uint32_t AIdPrv, uint32_t AResponsable,
                                                 bool AStrict) {
  return Disponible(AIdPrv, AResponsable, AStrict, &TRequetesSconet::DetenuParAutreResponsable);
}

bool TRequetesSconet::IdPrvEleveDisponible(uint32_t AIdPrv, uint32_t AEleve, bool AStrict) {
  return Disponible(AIdPrv, AEleve, AStrict, &TRequetesSconet::DetenuParAutreEleve);
}

uint32_t TRequetesSconet::Calculer(bool AExiste, uint32_t AIdent, uint32_t AIdPrv, uint32_t ANumero,
                                   TDetenu ADetenu, bool& ADejaValide) const {
  ADejaValide = false;
  if (!AExiste) return CIdPrvVide;
  // The person's own value is kept without asking whether someone else holds it.
  if (EstTailleAcceptable(AIdPrv)) {
    ADejaValide = true;
    return AIdPrv;
  }
  // Only an empty value or one of 100000 or more gets here, so the complement is a remainder. An
  // Ident of 100000 or more fails the strict test and leads to the draw.
  const uint32_t LCandidat = EstIdPrvVide(AIdPrv) ? AIdent : IdPrvComplementaire(AIdPrv);
  if (Disponible(LCandidat, ANumero, true, ADetenu)) return LCandidat;
  // Draws can repeat, so running out of tries does not prove that every value is taken.
  for (uint32_t k = 0; k < CNbTiragesIdPrv; ++k) {
    const uint32_t v = TirerEntierAleatoire(CLimiteIdPrv);
    if (Disponible(v, ANumero, true, ADetenu)) return v;
  }
  return CIdPrvVide;
}

uint32_t TRequetesSconet::CalculerIdPrvResponsable(uint32_t AResponsable, bool& ADejaValide) {
  const TypeResponsable* r = FResponsables ? FResponsables->TrouverArticle(AResponsable) : nullptr;
  return Calculer(r != nullptr, r ? r->Ident : 0, r ? r->IdPrv : CIdPrvVide, AResponsable,
                  &TRequetesSconet::DetenuParAutreResponsable, ADejaValide);
}

uint32_t TRequetesSconet::CalculerIdPrvEleve(uint32_t AEleve, bool& ADejaValide) {
  const TypeEleve* e = FEleves ? FEleves->TrouverArticle(AEleve) : nullptr;
  return Calculer(e != nullptr, e ? e->Ident : 0, e ? e->IdPrv : CIdPrvVide, AEleve,
                  &TRequetesSconet::DetenuParAutreEleve, ADejaValide);
}

}  // namespace tessaron
