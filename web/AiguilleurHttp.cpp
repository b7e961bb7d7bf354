/*
 * Chooses the handler of an HTTP request from its kind and URL. Each kind has its own sorted list
 * of exact links, its list of filters and a default handler, consulted in that order. The router
 * owns the links and filters added to it and frees them on destruction, along with the default
 * handlers still set.
 */
#include "web/AiguilleurHttp.h"

#include "foundation/noyau/ComparaisonLocale.h"
#include "web/UtilitaireConnexionHttp.h"

namespace tessaron {

// Gives the form in which URLs are compared: "Admin\Index.HTML" becomes "/admin/index.html", and
// an empty URL becomes "/".
UString TLienUrlTraitementRequeteHttp::TransformerUrl(UStringView AUrl) {
  UString r(AUrl);
  for (char16_t& c : r)
    if (c == u'\\') c = u'/';
  r = MinusculesLocale(r);
  if (r.empty() || r.front() != u'/') r.insert(r.begin(), u'/');
  return r;
}

TAiguilleurHttp::TListeAiguillageTraitementRequeteHttp::~TListeAiguillageTraitementRequeteHttp() =
    default;

// Compares addresses and gives the first entry only; a handler reached by several entries needs
// the search repeated after each removal.
int TAiguilleurHttp::TListeAiguillageTraitementRequeteHttp::IndiceTraitement(
    const TTraitementRequeteHttp* ATraitement) const {
  for (size_t i = 0; i < FElements.size(); ++i)
    if (FElements[i]->TraitementRequeteHttp() == ATraitement) return static_cast<int>(i);
  return -1;
}

// Hands the entry over to the caller, who must delete it. AIndice must be a valid position, such
// as one IndiceTraitement returned other than -1.
TAiguillageTraitementRequeteHttp* TAiguilleurHttp::TListeAiguillageTraitementRequeteHttp::Extraire(
    int AIndice) {
  TAiguillageTraitementRequeteHttp* e = Element(AIndice);
  FElements.erase(FElements.begin() + AIndice);
  return e;
}

// Binary search between two bounds that are themselves excluded. When the URL is absent, APosition
// is the last smaller link, or -1 if there is none. With "/a" and "/c", searching "/b" probes 0,
// then 1, and ends with APosition 0. The list must stay sorted by this same comparison.
bool TAiguilleurHttp::TListeLiensUrlTraitementRequeteHttp::Indice(UStringView AUrl,
                                                                  int& APosition) {
  const UString LUrl = TLienUrlTraitementRequeteHttp::TransformerUrl(AUrl);
  int LBas = -1;
  int LHaut = static_cast<int>(FElements.size());
  while (LBas < LHaut - 1) {
    const int LSonde = LBas + (LHaut - LBas) / 2;
    const auto* LLien =
        static_cast<const TLienUrlTraitementRequeteHttp*>(FElements[static_cast<size_t>(LSonde)]);
    const int c = ComparerSelonLocale(LUrl, LLien->Url(), NORM_IGNORECASE);
    if (c == 0) {
      APosition = LSonde;
      return true;
    }
    if (c < 0)
      LHaut = LSonde;
    else
      LBas = LSonde;
  }
  APosition = LBas;
  return false;
}

void TAiguilleurHttp::TListeLiensUrlTraitementRequeteHttp::Ajouter(
    TAiguillageTraitementRequeteHttp* AAiguillage) {
  auto* LLien = static_cast<TLienUrlTraitementRequeteHttp*>(AAiguillage);
  int p = 0;
  if (Indice(LLien->Url(), p)) {
    delete AAiguillage;  // the first link of the URL stays
    return;
  }
  // Inserting just after the last smaller link keeps the order the search relies on; from -1 this
  // is the front of the list.
  FElements.insert(FElements.begin() + (p + 1), AAiguillage);
}

// The first filter that accepts the URL wins, so order of addition matters: a narrow filter must
// be added before a wider one that covers it.
bool TAiguilleurHttp::TListeFiltresTraitementRequeteHttp::Indice(UStringView AUrl, int& APosition) {
  for (size_t i = 0; i < FElements.size(); ++i)
    if (static_cast<TFiltreTraitementRequeteHttp*>(FElements[i])->EstConcernePar(AUrl)) {
      APosition = static_cast<int>(i);
      return true;
    }
  APosition = -1;
  return false;
}

void TAiguilleurHttp::TListeFiltresTraitementRequeteHttp::Ajouter(
    TAiguillageTraitementRequeteHttp* AAiguillage) {
  FElements.push_back(AAiguillage);
}

TAiguilleurHttp::TAiguilleurHttp(
    std::unique_ptr<TObjetInterfacable, TDetruireParProprietaire> AObjet)
    : TObjetInterfacable(true), FObjet(std::move(AObjet)) {}

// Entries are taken from the end, so erasing shifts nothing. A default handler owned elsewhere
// must be replaced by nullptr before this runs, and one handler must not be the default of two
// kinds, or it would be deleted twice.
TAiguilleurHttp::~TAiguilleurHttp() {
  for (int g = 0; g < KNombreGenresRequeteHttp; ++g) {
    for (auto* l : {static_cast<TListeAiguillageTraitementRequeteHttp*>(&FLiens[g]),
                    static_cast<TListeAiguillageTraitementRequeteHttp*>(&FFiltres[g])})
      while (l->Nombre() > 0) delete l->Extraire(l->Nombre() - 1);
    delete FParDefaut[g];
  }
}

void TAiguilleurHttp::AjouterLien(TypeGenreRequeteHttp AGenre, UStringView AUrl,
                                  TTraitementRequeteHttp* ATraitement) {
  Ajouter(new TLienUrlTraitementRequeteHttp(AGenre, ATraitement, AUrl));
}

void TAiguilleurHttp::AjouterFiltre(TFiltreTraitementRequeteHttp* AFiltre,
                                    TTraitementRequeteHttp* ATraitement) {
  AFiltre->SetTraitementRequeteHttp(ATraitement);
  Ajouter(AFiltre);
}

// Takes ownership; a link whose URL is already present is deleted at once, so the caller must not
// use the pointer afterwards. Whatever is not a link goes to the filters, whose search casts it to
// TFiltreTraitementRequeteHttp without checking.
void TAiguilleurHttp::Ajouter(TAiguillageTraitementRequeteHttp* AAiguillage) {
  const TypeGenreRequeteHttp g = AAiguillage->GenreRequete();
  if (dynamic_cast<TLienUrlTraitementRequeteHttp*>(AAiguillage))
    FLiens.at(g).Ajouter(AAiguillage);
  else
    FFiltres.at(g).Ajouter(AAiguillage);
}

TTraitementRequeteHttp* TAiguilleurHttp::GetTraitementParDefaut(TypeGenreRequeteHttp AGenre) const {
  return FParDefaut.at(AGenre);
}

// The previous handler is not freed, only forgotten; nullptr removes the default.
void TAiguilleurHttp::SetTraitementParDefaut(TypeGenreRequeteHttp AGenre,
                                             TTraitementRequeteHttp* ATraitement) {
  FParDefaut.at(AGenre) = ATraitement;
}

bool TAiguilleurHttp::TrouverTraitement(TypeGenreRequeteHttp AGenre, UStringView AUrl,
                                        TTraitementRequeteHttp*& ATraitement) {
  ATraitement = nullptr;
  const UString LDecodee = DecoderUrl(AUrl);
  // A decoded null character, as from "%00", ends the search before even the default handler is
  // considered; ATraitement stays null.
  if (LDecodee.find(u'\0') != UString::npos) return false;
  int p = 0;
  if (FLiens.at(AGenre).Indice(LDecodee, p)) {
    ATraitement = FLiens[AGenre].Element(p)->TraitementRequeteHttp();
    return true;
  }
  if (FFiltres.at(AGenre).Indice(AUrl, p)) {
    ATraitement = FFiltres[AGenre].Element(p)->TraitementRequeteHttp();
    return true;
  }
  ATraitement = FParDefaut[AGenre];
  return ATraitement != nullptr;
}

}  // namespace tessaron
