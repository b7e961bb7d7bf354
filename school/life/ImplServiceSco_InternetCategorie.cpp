// The news categories (IServiceInternetCategorie) and the reading of their
// images (IServiceInternetCategorieServeur). An image is a kind-6 file named
// "<Ident>.jpg", its bytes stored as given, never parsed; a second image
// replaces the first one's content rather than adding a file. A category's
// deletion takes its news items, then its image, all or nothing. Main
// thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/base/ConfigurationFichierExterne.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_InternetCategorie.h"
#include "school/interfaces/life/ServiceSco_InternetInfosDiverses.h"
#include "school/interfaces/settings/ServiceSco_FichierExterne.h"
#include "school/model/life/TablesScoInternet.h"
#include "school/model/settings/TableCP_FichierExterne.h"

namespace tessaron {

namespace service_internet_categorie {

constexpr auto& CategoriesInternet = TableSco<&TBaseXiSco::XiInternetCategorie>;

// Finds the stream by the parameter's name, so the string must match the name used by the methods
// CreerImage and ModifierImage. The pointer is handed on as it is and nothing here frees it.
const TFluxSerialisable* Image(const TAppelDeclare& a) {
  return Parametre<const TFluxSerialisable*>(a, u"AStreamImage");
}

// A category's image: its file's content replaced when it has one, else a
// new file.
void CreerImage(TAppelDeclare& a) {
  TXiInternetCategorie* t = a.Base->XiInternetCategorie();
  TypeInternetCategorie c;
  t->LireExistant(a.Numero, c);
  IPtr<IServiceFichierExterne> f = ServiceRequis<IServiceFichierExterne>(a.Base);
  const TFluxSerialisable* LImage = Image(a);
  // Two cases lead to a creation: number 0, which means no image, and a number whose file entry is
  // gone. With 40 stored and no entry 40, the test fails and a new file takes over the reference.
  if (c.NumeroFichierExterne != 0 &&
      a.Base->XiFichierExterne()->ArticleExiste(c.NumeroFichierExterne)) {
    // The file keeps its number, so the category has nothing to store and the record is left
    // unwritten.
    f->ModifierFichier(c.NumeroFichierExterne, LImage, false);
    return;
  }
  // The name comes from Ident, not from a.Numero: an Ident of 7 gives 7.jpg. The new file's number
  // comes back in c.NumeroFichierExterne.
  f->CreerFichier(U(std::to_string(c.Ident)) + u".jpg", GFEX_InternetCategorie, LImage,
                  c.NumeroFichierExterne);
  // Without this write the category would not refer to the file just created.
  t->Modifier(a.Numero, c);
}

// Works on the file the category already refers to; unlike CreerImage it has no branch that
// creates one.
void ModifierImage(TAppelDeclare& a) {
  TXiInternetCategorie* t = a.Base->XiInternetCategorie();
  TypeInternetCategorie c;
  t->LireExistant(a.Numero, c);
  const TFluxSerialisable* LImage = Image(a);
  ServiceRequis<IServiceFichierExterne>(a.Base)->ModifierFichier(c.NumeroFichierExterne, LImage,
                                                                 false);
  t->Modifier(a.Numero, c);
}

// Goes through the news items' service rather than their table, because its Supprimer first runs
// SupprimerDependancesActualite, which takes recipients, attachments and answers. Declared as
// Avant: an item needs an existing category, so the items go first.
void SupprimerActualitesDeCategorie(TAppelDeclare& a) {
  IPtr<IServiceInternetInfosDiverses> s = ServiceRequis<IServiceInternetInfosDiverses>(a.Base);
  for (uint32_t n : a.Base->XiInternetInfosDiverses()->ListerInfosDeCategorie(a.Numero))
    s->Supprimer(n);
}

// Declared as Apres, when the category can no longer be read from its table: the file number comes
// from the record kept in a.Enregistrement. The cast requires that record to be a
// TypeInternetCategorie, so this hook fits the categories' table alone.
void SupprimerImageDeCategorie(TAppelDeclare& a) {
  const uint32_t f =
      static_cast<const TypeInternetCategorie*>(a.Enregistrement)->NumeroFichierExterne;
  if (f != 0) ServiceRequis<IServiceFichierExterne>(a.Base)->SupprimerFichier(f, true);
}

class TMethodesInternetCategorie : public TObjetInterfacable,
                                   public TNonApplicable_IServiceInternetCategorie {
 public:
  TS_CLASSE(TMethodesInternetCategorie, TObjetInterfacable)
  TS_INTERFACES(IServiceInternetCategorie)
  explicit TMethodesInternetCategorie(TBaseXiSco* ABase) : TObjetInterfacable(true), FBase(ABase) {}

  void LireToutesImages(const TFluxSerialisable*&) override {}

  // With ASuppressionFichierExterne false, the physical file stays.
  void SupprimerImage(uint32_t ANumeroInternetCategorie, bool ASuppressionFichierExterne) override {
    TXiInternetCategorie* t = FBase->XiInternetCategorie();
    TypeInternetCategorie c;
    // A missing category and one without an image both end quietly, before a transaction is
    // opened.
    if (!t->Lire(ANumeroInternetCategorie, c) || c.NumeroFichierExterne == 0) return;
    // Kept aside because the field is cleared before the file is deleted.
    const uint32_t f = c.NumeroFichierExterne;
    // Covers the category's write and the file's deletion together; an exception in between leaves
    // the scope without reaching Valider.
    TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
    c.NumeroFichierExterne = 0;
    t->Modifier(ANumeroInternetCategorie, c);
    // ServiceRecense may give null, in which case the category is still cleared and the file entry
    // is left alone.
    if (IPtr<IServiceFichierExterne> s = ServiceRecense<IServiceFichierExterne>(FBase)) {
      if (ASuppressionFichierExterne)
        s->SupprimerFichier(f, true);
      else
        s->SupprimerArticle(f);
    }
    LPortee.Valider();
  }

 private:
  // Not owned: the base must outlive this object.
  TBaseXiSco* FBase;
};

class TMethodesInternetCategorieServeur : public TObjetInterfacable,
                                          public TNonApplicable_IServiceInternetCategorieServeur {
 public:
  TS_CLASSE(TMethodesInternetCategorieServeur, TObjetInterfacable)
  TS_INTERFACES(IServiceInternetCategorieServeur)
  explicit TMethodesInternetCategorieServeur(TBaseXiSco* ABase)
      : TObjetInterfacable(true), FBase(ABase) {}

  // The image's bytes in a new stream; every failure raises.
  IPtr<IResultat> LireImage(uint32_t ANumeroInternetCategorie,
                            TFluxSerialisable*& AStream) override {
    TypeInternetCategorie c;
    FBase->XiInternetCategorie()->LireExistant(ANumeroInternetCategorie, c);
    ServiceRequis<IServiceFichierExterne>(FBase)->GetStreamFichier(c.NumeroFichierExterne, AStream);
    return nullptr;
  }

 private:
  TBaseXiSco* FBase;
};

}  // namespace service_internet_categorie

const TDeclarationService& DeclarationServiceInternetCategorie() {
  using enum TypeOperationDeclaree;
  using namespace service_internet_categorie;
  // A deletion runs in three steps: the news items, the category itself, then its image.
  // CreerImage and ModifierImage are Remplacer hooks, so their code above takes the place of the
  // plain field write.
  static const TDeclarationService d{
      .Nom = u"TServiceInternetCategorie",
      .Interface = IServiceInternetCategorie::IID,
      .Table = &CategoriesInternet,
      .Operations =
          {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
           {.Methode = u"Creer", .Genre = Creation},
           {.Methode = u"ModifierNom", .Genre = Modification, .ControlerParDefaut = false},
           {.Methode = u"ModifierPubliee", .Genre = Modification, .ControlerParDefaut = false},
           {.Methode = u"CreerImage",
            .Genre = Modification,
            .ControlerParDefaut = false,
            .Remplacer = &CreerImage},
           {.Methode = u"ModifierImage",
            .Genre = Modification,
            .ControlerParDefaut = false,
            .Remplacer = &ModifierImage},
           {.Methode = u"Supprimer",
            .Genre = Suppression,
            .ControlerParDefaut = false,
            .Avant = &SupprimerActualitesDeCategorie,
            .Apres = &SupprimerImageDeCategorie}},
      .Liens = {{u"SupprimerImage", u"ANumeroInternetCategorie", &CategoriesInternet}},
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        return Nouveau<TMethodesInternetCategorie>(b);
      },
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceInternetCategorie);

// The second interface of the categories' service, declared on its own.
const TDeclarationService& DeclarationServiceInternetCategorieServeur() {
  using namespace service_internet_categorie;
  // LireImage appears under the same name in Liens and in AutorisationsSpeciales; a rename must
  // reach both, or the method would lose its link or its authorisation entry.
  static const TDeclarationService d{
      .Nom = u"TServiceInternetCategorieServeur",
      .Interface = IServiceInternetCategorieServeur::IID,
      .Table = &CategoriesInternet,
      .Liens = {{u"LireImage", u"ANumeroInternetCategorie", &CategoriesInternet}},
      .AutorisationsSpeciales = {{u"LireImage", 12}},
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        return Nouveau<TMethodesInternetCategorieServeur>(b);
      },
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceInternetCategorieServeur);

}  // namespace tessaron
