// The router: for a request kind and a URL, the handler that answers it.
// Each kind has URL links sorted by normalised URL (lower case, "\" as "/",
// a leading "/"), filters asked in the order they were added, and a default
// handler. The router owns its links, filters and defaults, and a link or
// filter owns its handler; an item a list loses while the router lives is
// not freed (the owner clears a default it keeps
// before the router goes). Built before the server starts, then read on the
// main thread only.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/objets/ObjetInterfacable.h"
#include "web/TraitementRequeteHttp.h"
#include "web/Type_GenreRequeteHttp.h"

namespace tessaron {

class TAiguillageTraitementRequeteHttp {
 public:
  TAiguillageTraitementRequeteHttp(TypeGenreRequeteHttp AGenre, TTraitementRequeteHttp* ATraitement)
      : FGenreRequete(AGenre), FTraitementRequeteHttp(ATraitement) {}
  virtual ~TAiguillageTraitementRequeteHttp() { delete FTraitementRequeteHttp; }
  TAiguillageTraitementRequeteHttp(const TAiguillageTraitementRequeteHttp&) = delete;
  TAiguillageTraitementRequeteHttp& operator=(const TAiguillageTraitementRequeteHttp&) = delete;

  TypeGenreRequeteHttp GenreRequete() const { return FGenreRequete; }
  TTraitementRequeteHttp* TraitementRequeteHttp() const { return FTraitementRequeteHttp; }
  // Takes the new handler; the former one is not freed.
  void SetTraitementRequeteHttp(TTraitementRequeteHttp* ATraitement) {
    FTraitementRequeteHttp = ATraitement;
  }

 private:
  TypeGenreRequeteHttp FGenreRequete;
  TTraitementRequeteHttp* FTraitementRequeteHttp;  // owned
};

class TLienUrlTraitementRequeteHttp : public TAiguillageTraitementRequeteHttp {
 public:
  TLienUrlTraitementRequeteHttp(TypeGenreRequeteHttp AGenre, TTraitementRequeteHttp* ATraitement,
                                UStringView AUrl)
      : TAiguillageTraitementRequeteHttp(AGenre, ATraitement), FUrl(TransformerUrl(AUrl)) {}
  const UString& Url() const { return FUrl; }
  // The list is not sorted again.
  void ChangerUrl(UStringView AUrl) { FUrl = TransformerUrl(AUrl); }
  // "\" to "/", lower case, a "/" in front when missing.
  static UString TransformerUrl(UStringView AUrl);

 private:
  UString FUrl;
};

class TFiltreTraitementRequeteHttp : public TAiguillageTraitementRequeteHttp {
 public:
  // A filter without handler.
  explicit TFiltreTraitementRequeteHttp(TypeGenreRequeteHttp AGenre)
      : TAiguillageTraitementRequeteHttp(AGenre, nullptr) {}
  // Asked with the URL as received, escapes kept.
  virtual bool EstConcernePar(UStringView AUrl) = 0;
};

class TAiguilleurHttp : public TObjetInterfacable {
 public:
  TS_CLASSE(TAiguilleurHttp, TObjetInterfacable)

  // The routing items of one kind. Indice answers whether the URL has its
  // item and where (for links: the insertion point low when not found);
  // Ajouter takes an item over (a link whose URL is there already is freed
  // and the first kept).
  class TListeAiguillageTraitementRequeteHttp {
   public:
    virtual ~TListeAiguillageTraitementRequeteHttp();
    virtual bool Indice(UStringView AUrl, int& APosition) = 0;
    virtual void Ajouter(TAiguillageTraitementRequeteHttp* AAiguillage) = 0;
    // The position of the item holding the handler; -1 when none.
    int IndiceTraitement(const TTraitementRequeteHttp* ATraitement) const;
    int Nombre() const { return static_cast<int>(FElements.size()); }
    TAiguillageTraitementRequeteHttp* Element(int AIndice) const {
      return FElements.at(static_cast<size_t>(AIndice));
    }
    // Takes the item out without freeing it.
    TAiguillageTraitementRequeteHttp* Extraire(int AIndice);

   protected:
    std::vector<TAiguillageTraitementRequeteHttp*> FElements;  // owned by the router
  };

  class TListeLiensUrlTraitementRequeteHttp : public TListeAiguillageTraitementRequeteHttp {
   public:
    bool Indice(UStringView AUrl, int& APosition) override;
    void Ajouter(TAiguillageTraitementRequeteHttp* AAiguillage) override;
  };

  class TListeFiltresTraitementRequeteHttp : public TListeAiguillageTraitementRequeteHttp {
   public:
    bool Indice(UStringView AUrl, int& APosition) override;
    void Ajouter(TAiguillageTraitementRequeteHttp* AAiguillage) override;
  };

  // AObjet: a further object, freed with the router (none in practice).
  explicit TAiguilleurHttp(
      std::unique_ptr<TObjetInterfacable, TDetruireParProprietaire> AObjet = nullptr);

  // The router takes the handler over.
  void AjouterLien(TypeGenreRequeteHttp AGenre, UStringView AUrl,
                   TTraitementRequeteHttp* ATraitement);
  void AjouterFiltre(TFiltreTraitementRequeteHttp* AFiltre, TTraitementRequeteHttp* ATraitement);
  // A link joins the sorted links of its kind, any other item the end of the
  // filters of its kind.
  void Ajouter(TAiguillageTraitementRequeteHttp* AAiguillage);

  TTraitementRequeteHttp* GetTraitementParDefaut(TypeGenreRequeteHttp AGenre) const;
  // The router owns the new default; the former one is not freed.
  void SetTraitementParDefaut(TypeGenreRequeteHttp AGenre, TTraitementRequeteHttp* ATraitement);

  // The link of the decoded URL, else the first filter accepting the URL as
  // received, else the default. True when one of them was found, even one
  // holding no handler (ATraitement null: callers treat it as not found).
  // A decoded URL holding a NUL is found nowhere.
  bool TrouverTraitement(TypeGenreRequeteHttp AGenre, UStringView AUrl,
                         TTraitementRequeteHttp*& ATraitement);

  TListeLiensUrlTraitementRequeteHttp& Liens(TypeGenreRequeteHttp AGenre) {
    return FLiens.at(AGenre);
  }
  TListeFiltresTraitementRequeteHttp& Filtres(TypeGenreRequeteHttp AGenre) {
    return FFiltres.at(AGenre);
  }

 protected:
  ~TAiguilleurHttp() override;

 private:
  std::array<TListeLiensUrlTraitementRequeteHttp, KNombreGenresRequeteHttp> FLiens;
  std::array<TListeFiltresTraitementRequeteHttp, KNombreGenresRequeteHttp> FFiltres;
  std::array<TTraitementRequeteHttp*, KNombreGenresRequeteHttp> FParDefaut{};  // owned
  std::unique_ptr<TObjetInterfacable, TDetruireParProprietaire> FObjet;
};

}  // namespace tessaron
