// The convocations to class councils (IServiceConvocationConseil). A member
// of staff is convoked to one council as its president or as other staff,
// never both ("Modification impossible"), at a creation as at a change of
// the person convoked; a president's convocation is created mandatory. No
// transaction of their own.
#include <cstdint>
#include <vector>

#include "database/NetResultat.h"
#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/grading/ServiceSco_ConvocationConseil.h"
#include "school/model/grading/TablesScoConseils.h"

namespace tessaron {

namespace service_convocation_conseil {

constexpr auto& ConvocationsConseil = TableSco<&TBaseXiSco::XiConvocationConseil>;
constexpr auto& ConseilsDeClasse = TableSco<&TBaseXiSco::XiConseilDeClasse>;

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

// ASoi, the convocation being changed, does not count against itself.
void VerifierCumulPersonnel(TBaseXiSco* B, const TypeConvocationConseil& c, uint32_t ASoi = 0) {
  TypeGenreConvocationConseil LExclu;
  if (!GenreExclu(c.GenreConvoque, LExclu)) return;
  TXiConvocationConseil* t = B->XiConvocationConseil();
  for (uint32_t n : t->ListerConvocationsDuConvoque(c.NumeroConvoque, LExclu))
    if (n != ASoi && t->Article(n).NumeroConseil == c.NumeroConseil)
      throw EResultat(Nouveau<TResultatBaseModificationImpossible>());
}

void CreerObligatoire(TAppelDeclare& a) {
  VerifierCumulPersonnel(a.Base, Convocation(a));
  Convocation(a).EstObligatoire = true;
}

void Creer(TAppelDeclare& a) {
  VerifierCumulPersonnel(a.Base, Convocation(a));
  if (Convocation(a).GenreConvoque == GCC_President) Convocation(a).EstObligatoire = true;
}

IPtr<IServiceConvocationConseil> Service(TBaseXiSco* B) {
  return ServiceRequis<IServiceConvocationConseil>(B);
}

// The person of the kind's table, set on the convocation, then the record
// written; AObligatoire, when given, sets the flag too.
void ChangerConvoque(TAppelDeclare& a, const bool* AObligatoire) {
  TBaseXiSco* B = a.Base;
  const auto LGenre = Parametre<TypeGenreConvocationConseil>(a, u"AGenreConvoque");
  const uint32_t LConvoque = Parametre<uint32_t>(a, u"ANumeroConvoque");
  TCustomXi::VerifierArticleExiste(B->GetTableDeGenreConvocationConseil(LGenre), LConvoque, false);
  TXiConvocationConseil* t = B->XiConvocationConseil();
  TypeConvocationConseil c = t->Article(a.Numero);
  c.GenreConvoque = LGenre;
  c.NumeroConvoque = LConvoque;
  if (AObligatoire) c.EstObligatoire = *AObligatoire;
  VerifierCumulPersonnel(B, c, a.Numero);
  t->Modifier(a.Numero, c);
}

void ModifierRessourceConvoquee(TAppelDeclare& a) {
  ChangerConvoque(a, nullptr);
}

void ModifierRessourceConvoqueeEtObligatoire(TAppelDeclare& a) {
  ChangerConvoque(a, &Parametre<bool>(a, u"AEstObligatoire"));
}

void ModifierRessourceConvoqueeElement(TAppelDeclare& a) {
  Service(a.Base)->ModifierRessourceConvoquee(
      a.Numero, Parametre<TypeGenreConvocationConseil>(a, u"AGenreConvoque"),
      Parametre<uint32_t>(a, u"ANumeroConvoque"));
}

}  // namespace service_convocation_conseil

namespace service_convocation_conseil {

// The person convoked, by the table of its kind.
std::vector<TLienGenreDeclare> LiensGenre() {
  std::vector<TLienGenreDeclare> r;
  for (const char16_t* m :
       {u"Creer", u"CreerObligatoire", u"ModifierRessourceConvoquee",
        u"ModifierRessourceConvoqueeTableau", u"ModifierRessourceConvoqueeEtObligatoire"})
    r.push_back({m, u"ANumeroConvoque", u"AGenreConvoque", &InfoType<TypeGenreConvocationConseil>});
  return r;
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
                      .Avant = &CreerObligatoire},
                     {.Methode = u"ModifierRessourceConvoquee",
                      .Genre = Modification,
                      .Remplacer = &ModifierRessourceConvoquee},
                     {.Methode = u"ModifierRessourceConvoqueeTableau",
                      .Genre = Modification,
                      .Tableau = true,
                      .Remplacer = &ModifierRessourceConvoqueeElement},
                     {.Methode = u"ModifierRessourceConvoqueeEtObligatoire",
                      .Genre = Modification,
                      .Remplacer = &ModifierRessourceConvoqueeEtObligatoire},
                     {.Methode = u"ModifierEstObligatoire", .Genre = Modification},
                     {.Methode = u"Supprimer", .Genre = Suppression},
                     {.Methode = u"SupprimerTableau", .Genre = Suppression, .Tableau = true}},
      .Liens = {{u"Creer", u"ANumeroConseil", &ConseilsDeClasse},
                {u"CreerObligatoire", u"ANumeroConseil", &ConseilsDeClasse}},
      .LiensGenre = LiensGenre(),
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceConvocationConseil);

}  // namespace tessaron
