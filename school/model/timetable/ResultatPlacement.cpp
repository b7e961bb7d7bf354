// What the course placement and editing services answer.
#include "school/model/timetable/ResultatPlacement.h"

#include <algorithm>
#include <string>

namespace tessaron {

void TypeResultatPlacement::Clear() {
  CousinsGenants.clear();
  ConditionsBloquantes = {};
  Refus = {};
  NumeroFractionne = 0;
}

bool TypeResultatPlacement::EstUnRefus() const {
  return (!ConditionsBloquantes.EstVide() && CousinsGenants.empty()) ||
         !(Refus == TypeRefus{CODE_REFUS_OK});
}

UString RefusEnTexte(const TypeRefus& ARefus) {
  std::u16string r = u"[ ";
  for (int32_t c = 0; c < KNombreCodesRefus; ++c) {
    if (!ARefus.Contient(static_cast<TypeCodeRefus>(c))) continue;
    for (char ch : std::to_string(c)) r += char16_t(ch);
    r += u", ";
  }
  r += u"]";
  return UString(r);
}

TypeRefus RefusDeRefusMultiple(const TypeRefusMultiple& AMultiple) {
  TypeRefus r;
  for (const TypeRefusUnCode& e : AMultiple) r.Inclure(e.CodeRefus);
  return r;
}

void AjouterRefusMultiple(TypeRefusMultiple& AMultiple, TypeCodeRefus ACode, int32_t AIndice) {
  for (TypeRefusUnCode& e : AMultiple)
    if (e.CodeRefus == ACode) {
      e.IndicesRefuses.push_back(AIndice);
      return;
    }
  AMultiple.push_back(TypeRefusUnCode{ACode, {AIndice}});
}

bool AjouterRefus(TypeRefusMultiple& AMultiple, const TypeRefus& ARefus, int32_t AIndice) {
  for (int32_t c = 0; c < KNombreCodesRefus; ++c)
    if (ARefus.Contient(static_cast<TypeCodeRefus>(c)))
      AjouterRefusMultiple(AMultiple, TypeCodeRefus(c), AIndice);
  return !ARefus.EstVide();
}

void FusionnerRefusMultiples(TypeRefusMultiple& ADestination, const TypeRefusMultiple& ASource) {
  for (const TypeRefusUnCode& s : ASource) {
    auto d = std::find_if(ADestination.begin(), ADestination.end(),
                          [&](const TypeRefusUnCode& e) { return e.CodeRefus == s.CodeRefus; });
    if (d == ADestination.end()) {
      ADestination.push_back(s);
      continue;
    }
    std::vector<int32_t>& v = d->IndicesRefuses;
    v.insert(v.end(), s.IndicesRefuses.begin(), s.IndicesRefuses.end());
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
  }
}

bool ListesRessourcesEgales(const TypeListesRessources& A, const TypeListesRessources& B) {
  for (size_t g = 0; g < TypeListesRessources::size(); ++g) {
    const TypeListeCardinal& a = A.Elements[g];
    const TypeListeCardinal& b = B.Elements[g];
    if (a.Count() != b.Count()) return false;
    std::vector<uint32_t> x = a.Items(), y = b.Items();
    std::sort(x.begin(), x.end());
    std::sort(y.begin(), y.end());
    if (x != y) return false;
  }
  return true;
}

}  // namespace tessaron
