#include "invocation/DroitsServices.h"

#include <functional>
#include <string_view>
#include <unordered_map>

#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/RessourcesNommees.h"

namespace tessaron {

namespace droits_services {
namespace {

constexpr std::string_view KRessource = "DroitsServices";

TypeGenreDroit GenreDeNom(std::string_view AGenre) {
  if (AGenre == "tous") return TypeGenreDroit::Tous;
  if (AGenre == "logue") return TypeGenreDroit::Logue;
  if (AGenre == "modification") return TypeGenreDroit::Modification;
  if (AGenre == "administrateur") return TypeGenreDroit::Administrateur;
  if (AGenre == "superutilisateur") return TypeGenreDroit::SuperUtilisateur;
  throw EInvalidOperation(u"Genre de droit inconnu dans droits.txt : " + U(AGenre));
}

std::string_view Rogner(std::string_view t) {
  while (!t.empty() && (t.front() == ' ' || t.front() == '\t' || t.front() == '\r'))
    t.remove_prefix(1);
  while (!t.empty() && (t.back() == ' ' || t.back() == '\t' || t.back() == '\r'))
    t.remove_suffix(1);
  return t;
}

// Looked up by the text as given, without a string made for it: the rights
// of a method are asked at every call.
struct THachageDroit {
  using is_transparent = void;
  size_t operator()(UStringView ADroit) const { return std::hash<UStringView>{}(ADroit); }
};
using TDroits = std::unordered_map<UString, TypeGenreDroit, THachageDroit, std::equal_to<>>;

// The list compiled in: 'Name kind' a line, '#' starting a comment. A line
// of any other shape is a fault of the build, raised at the first lookup.
TDroits LireDroits() {
  TDroits r;
  std::string_view t = TRessourcesNommees::Obtenir(U(KRessource)).Contenu();
  while (!t.empty()) {
    const size_t fin = t.find('\n');
    std::string_view ligne = t.substr(0, fin);
    t = fin == std::string_view::npos ? std::string_view() : t.substr(fin + 1);
    ligne = Rogner(ligne.substr(0, ligne.find('#')));
    if (ligne.empty()) continue;
    const size_t blanc = ligne.find_first_of(" \t");
    if (blanc == std::string_view::npos)
      throw EInvalidOperation(u"Ligne sans genre dans droits.txt : " + U(ligne));
    r[U(ligne.substr(0, blanc))] = GenreDeNom(Rogner(ligne.substr(blanc)));
  }
  return r;
}

}  // namespace
}  // namespace droits_services

TypeGenreDroit GenreDuDroit(UStringView ADroit) {
  static const droits_services::TDroits LDroits = droits_services::LireDroits();
  const auto it = LDroits.find(ADroit);
  return it == LDroits.end() ? TypeGenreDroit::Inconnu : it->second;
}

}  // namespace tessaron
