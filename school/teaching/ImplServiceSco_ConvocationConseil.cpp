// The convocations to class councils (IServiceConvocationConseil): the
// creations. A member of staff is convoked to one council as its president
// or as other staff, never both ("Modification impossible"); a president's
// convocation is always mandatory. No transaction of their own.
#include <cstdint>

#include "database/NetResultat.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/grading/ServiceSco_ConvocationConseil.h"
#include "school/model/grading/TablesScoConseils.h"

namespace tessaron {

namespace service_convocation_conseil {

TXiClientServeur_* ConvocationsConseil(TBaseXiSco* b) {
  return b->XiConvocationConseil();
}
TXiClientServeur_* ConseilsDeClasse(TBaseXiSco* b) {
  return b->XiConseilDeClasse();
}

TypeConvocationConseil& Convocation(TAppelDeclare& a) {
  return *static_cast<TypeConvocationConseil*>(a.Enregistrement);
}

// The kind that excludes AGenre for the same person and council, if any.
bool GenreExclu(TypeGenreConvocationConseil AGenre, TypeGenreConvocationConseil& AExclu) {
  if (AGenre == GCC_President)
    AExclu = GCC_AutrePersonnel;
  else if (AGenre == GCC_AutrePersonnel)
    AExclu = GCC_President;
  else
    return false;
  return true;
}

void VerifierCumulPersonnel(TBaseXiSco* B, const TypeConvocationConseil& c) {
  TypeGenreConvocationConseil LExclu;
  if (!GenreExclu(c.GenreConvoque, LExclu)) return;
  TXiConvocationConseil* t = B->XiConvocationConseil();
  for (uint32_t n : t->GetNumerosArticles()) {
    const TypeConvocationConseil& r = t->Article(n);
    if (r.NumeroConseil == c.NumeroConseil && r.NumeroConvoque == c.NumeroConvoque &&
        r.GenreConvoque == LExclu)
      throw EResultat(Nouveau<TResultatBaseModificationImpossible>());
  }
}

void CreerObligatoire(TAppelDeclare& a) {
  VerifierCumulPersonnel(a.Base, Convocation(a));
  Convocation(a).EstObligatoire = true;
}

void Creer(TAppelDeclare& a) {
  VerifierCumulPersonnel(a.Base, Convocation(a));
  if (Convocation(a).GenreConvoque == GCC_President) Convocation(a).EstObligatoire = true;
}

}  // namespace service_convocation_conseil

const TDeclarationService& DeclarationServiceConvocationConseil() {
  using enum TypeOperationDeclaree;
  using namespace service_convocation_conseil;
  static const TDeclarationService d{
      .Nom = u"TServiceConvocationConseil",
      .Interface = IServiceConvocationConseil::IID,
      .Table = &ConvocationsConseil,
      .Operations = {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
                     {.Methode = u"Creer", .Genre = Creation, .Avant = &Creer},
                     {.Methode = u"CreerObligatoire",
                      .Genre = Creation,
                      .Avant = &CreerObligatoire}},
      .Liens = {{u"Creer", u"ANumeroConseil", &ConseilsDeClasse},
                {u"CreerObligatoire", u"ANumeroConseil", &ConseilsDeClasse}},
      .LiensGenre = {{u"Creer", u"ANumeroConvoque", u"AGenreConvoque",
                      &InfoType<TypeGenreConvocationConseil>},
                     {u"CreerObligatoire", u"ANumeroConvoque", u"AGenreConvoque",
                      &InfoType<TypeGenreConvocationConseil>}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceConvocationConseil);

}  // namespace tessaron
