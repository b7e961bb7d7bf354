// The digital textbook services of a base (IServiceIManuel, IServiceIManuelSSO).
// A textbook is the table's default record with its teacher, and the
// teacher's code when one is given; its information and state are plain
// setters; a deletion takes its licences and structures first. A code moves
// from one owner to another unless it is a teacher's or the publisher
// validated it (state 5 or 8); a changed code takes state 4 and the
// textbook's state is reset. A teacher's connection manages its own codes
// only. The codes never reach a trace or a message: the refusals are empty
// exceptions whose class tells the case. The structures' array, whose reply
// has no slot for a failure, journals the textbooks that failed under a
// continuing policy. The sign-on request answers nothing. Rights are
// checked at dispatch. Main thread only.
#include <cstdint>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "invocation/GestionUtilisateurConnecte.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/grading/ServiceSco_IManuel.h"
#include "school/interfaces/timetable/DroitsArgumentsCours.h"
#include "school/model/grading/TablesScoCahierDeTexte.h"
#include "school/model/people/TableSco_Professeur.h"

namespace tessaron {

TS_DECLARER_CLASSE_SERIALISABLE(ExceptionNathanSuppressionCleProfesseur);
TS_DECLARER_CLASSE_SERIALISABLE(ExceptionNathanModificationCleValidee);

namespace service_imanuel {

// The users-base kind of a teacher's connection (TypeContexteUtilisateurConnecte).
constexpr uint8_t KGenreConnexionProfesseur = 1;
// The code states the publisher set: validated, moved once validated.
constexpr int32_t KStatutValide = 5;
constexpr int32_t KStatutValideDeplace = 8;
// The state of a code this service writes.
constexpr int32_t KStatutCleModifiee = 4;

constexpr auto& Manuels = TableSco<&TBaseXiSco::XiIManuel>;
constexpr auto& Professeurs = TableSco<&TBaseXiSco::XiProfesseur>;

IPtr<IServiceIManuel> Service(TBaseXiSco* B) {
  return ServiceRequis<IServiceIManuel>(B);
}

// A teacher's connection names no other teacher as an owner; an
// administrator, the server's own work and another service may.
void RefuserAutreProfesseur(TBaseXiSco* B, TypeGenreProprietaireIManuel AGenre,
                            uint32_t AProprietaire) {
  if (AGenre != PIM_Professeur || AppelDeclareImbrique() || RequeteAutoriseeAArgumentsReserves())
    return;
  IPtr<IGestionUtilisateurConnecte> u = GetGestionUtilisateurConnecte();
  if (!u || u->GetIdentConnexion() == 0 || u->GetGenreUtilisateur() != KGenreConnexionProfesseur)
    return;
  if (B->XiProfesseur()->GetNumeroParIdent(u->GetIdentEtendu()) != AProprietaire)
    LeverDroitsInsuffisants();
}

void ReinitialiserEtat(TBaseXiSco* B, uint32_t AManuel) {
  Service(B)->ModifierEtat(AManuel, TDateTime(0), 0);
}

void CreerCleDuProfesseur(TAppelDeclare& a) {
  const UString& LCle = Parametre<UString>(a, u"ACleActivation");
  if (LCle.empty()) return;
  const auto& m = *static_cast<const TypeIManuel*>(a.Enregistrement);
  Service(a.Base)->GererCleActivation(a.Numero, PIM_Professeur, m.NumeroProfesseur, LCle);
}

void RefuserAutreProfesseurALaCreation(TAppelDeclare& a) {
  RefuserAutreProfesseur(a.Base, PIM_Professeur,
                         *static_cast<const uint32_t*>(a.Parametre(u"ANumeroProfesseur")));
}

void ModifierInfos(TAppelDeclare& a) {
  TXiIManuel* t = a.Base->XiIManuel();
  TypeIManuel m;
  t->LireExistant(a.Numero, m);
  m.EAN = Parametre<UString>(a, u"AEAN");
  m.Titre = Parametre<UString>(a, u"ATitre");
  m.UrlCouverture = Parametre<UString>(a, u"AUrlCouverture");
  m.ExistePourEleves = Parametre<bool>(a, u"AExistePourEleves");
  t->Modifier(a.Numero, m);
}

void ModifierEtat(TAppelDeclare& a) {
  TXiIManuel* t = a.Base->XiIManuel();
  TypeIManuel m;
  t->LireExistant(a.Numero, m);
  m.DateDernierEnvoi = Parametre<TDateTime>(a, u"ADateEnvoi");
  m.Statut = Parametre<int32_t>(a, u"AStatut");
  t->Modifier(a.Numero, m);
}

// The licences and structures of the textbook, straight from their tables.
void SupprimerRelations(TAppelDeclare& a) {
  for (uint32_t n : a.Base->XiRelationIManuelProprietaire()->ListerLicencesDuManuel(a.Numero))
    a.Base->XiRelationIManuelProprietaire()->Supprimer(n);
  for (uint32_t n : a.Base->XiRelationIManuelRessource()->ListerRessourcesDuManuel(a.Numero))
    a.Base->XiRelationIManuelRessource()->Supprimer(n);
}

// --- The activation code of an owner, in named steps.
class TGestionCle {
 public:
  TGestionCle(TAppelDeclare& a)
      : B(a.Base),
        Licences(a.Base->XiRelationIManuelProprietaire()),
        Manuel(a.Numero),
        Genre(Parametre<TypeGenreProprietaireIManuel>(a, u"AGenreProprietaire")),
        Proprietaire(Parametre<uint32_t>(a, u"ANumeroProprietaire")),
        Cle(Parametre<UString>(a, u"ACleActivation")) {}

  void Executer() {
    RefuserAutreProfesseur(B, Genre, Proprietaire);
    TCustomXi::VerifierArticleExiste(TableDuProprietaire(), Proprietaire, false);
    const uint32_t LLicence = Licences->ChercherProprietaire(Manuel, Genre, Proprietaire);
    if (Cle.empty()) return RetirerCle(LLicence);
    if (!LibererCle()) return;
    if (LLicence != 0) return ChangerCle(LLicence);
    DonnerCle();
  }

 private:
  // A teacher's code stays; a pupil's goes with its licence.
  void RetirerCle(uint32_t ALicence) {
    if (ALicence == 0) return;
    if (Licences->Article(ALicence).GenreProprietaire == PIM_Professeur)
      throw ExceptionNathanSuppressionCleProfesseur();
    ReinitialiserEtat(B, Manuel);
    Licences->Supprimer(ALicence);
  }
  // The licence that holds the code gives it up; false when it is the
  // owner's own (nothing to do).
  bool LibererCle() {
    const uint32_t LAutre = Licences->ChercherParCleActivation(Cle);
    if (LAutre == 0) return true;
    const TypeRelationIManuelProprietaire r = Licences->Article(LAutre);
    if (r.NumeroProprietaire == Proprietaire && r.GenreProprietaire == Genre) return false;
    if (r.GenreProprietaire == PIM_Professeur) throw ExceptionNathanSuppressionCleProfesseur();
    if (r.Statut == KStatutValide || r.Statut == KStatutValideDeplace)
      throw ExceptionNathanModificationCleValidee();
    ReinitialiserEtat(B, r.NumeroIManuel);
    Licences->Supprimer(LAutre);
    return true;
  }
  void ChangerCle(uint32_t ALicence) {
    TypeRelationIManuelProprietaire r;
    Licences->LireExistant(ALicence, r);
    if (r.CleActivation == Cle) return;
    if (r.Statut == KStatutValide) throw ExceptionNathanModificationCleValidee();
    ReinitialiserEtat(B, Manuel);
    r.CleActivation = Cle;
    r.Statut = KStatutCleModifiee;
    r.DateFinValidite = TDateTime(0);
    Licences->Modifier(ALicence, r);
  }
  void DonnerCle() {
    ReinitialiserEtat(B, Manuel);
    TypeRelationIManuelProprietaire r;
    Licences->InitialiserArticle(&r);
    r.NumeroIManuel = Manuel;
    r.GenreProprietaire = Genre;
    r.NumeroProprietaire = Proprietaire;
    r.CleActivation = Cle;
    Licences->CreerArticle(r);
  }

  TXiClientServeur_* TableDuProprietaire() const {
    return B->GenresAssoc()->Table(InfoType<TypeGenreProprietaireIManuel>(), int64_t(Genre));
  }

  TBaseXiSco* B;
  TXiRelationIManuelProprietaire* Licences;
  uint32_t Manuel;
  TypeGenreProprietaireIManuel Genre;
  uint32_t Proprietaire;
  UString Cle;
};

// In the operation's own level: a refusal undoes the resets and deletions
// made before it.
void GererCleActivation(TAppelDeclare& a) {
  TGestionCle(a).Executer();
}

// An element of the structures' array, through the single operation.
void GererStructureElevesElement(TAppelDeclare& a) {
  Service(a.Base)->GererStructureEleves(Parametre<bool>(a, u"AAjout"), a.Numero,
                                        Parametre<TypeGenreRessource>(a, u"AGenreRessource"),
                                        Parametre<uint32_t>(a, u"ANumeroRessource"));
}

// --- One textbook's structure, whose number comes second: written by hand.
class TMethodesIManuel : public TObjetInterfacable, public TNonApplicable_IServiceIManuel {
 public:
  TS_CLASSE(TMethodesIManuel, TObjetInterfacable)
  TS_INTERFACES(IServiceIManuel)
  explicit TMethodesIManuel(TBaseXiSco* ABase) : TObjetInterfacable(true), FBase(ABase) {}

  void GererStructureEleves(bool AAjout, uint32_t ANumeroIManuel,
                            const TypeGenreRessource& AGenreRessource,
                            uint32_t ANumeroRessource) override {
    TCustomXi::VerifierArticleExiste(FBase->XiIManuel(), ANumeroIManuel, false);
    TXiRelationIManuelRessource* t = FBase->XiRelationIManuelRessource();
    if (!AAjout) {
      if (const uint32_t n =
              t->ChercherRessource(ANumeroIManuel, AGenreRessource, ANumeroRessource))
        t->Supprimer(n);
      return;
    }
    TypeRelationIManuelRessource r;
    t->InitialiserArticle(&r);
    r.NumeroIManuel = ANumeroIManuel;
    r.GenreRessource = AGenreRessource;
    r.NumeroRessource = ANumeroRessource;
    t->CreerArticle(r);
  }

 private:
  TBaseXiSco* FBase;
};

// The sign-on request: nothing to answer.
class TServiceIManuelSSO : public TObjetInterfacable, public TNonApplicable_IServiceIManuelSSO {
 public:
  TS_CLASSE(TServiceIManuelSSO, TObjetInterfacable)
  TS_INTERFACES(IServiceIManuelSSO)
  TServiceIManuelSSO() : TObjetInterfacable(true) {}
  void DemanderURLConnexionUtilisateurConnecte() override {}
};

}  // namespace service_imanuel

// No operation of a table: the one method written by hand.
const TDeclarationService& DeclarationServiceIManuelSSO() {
  using namespace service_imanuel;
  static const TDeclarationService d{
      .Nom = u"TServiceIManuelSSO",
      .Interface = IServiceIManuelSSO::IID,
      .Table = &Manuels,
      .MethodesPropres = [](TBaseXiSco*) -> IPtr<IInterface> {
        return IPtr<IInterface>(Nouveau<TServiceIManuelSSO>());
      },
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceIManuelSSO);

const TDeclarationService& DeclarationServiceIManuel() {
  using enum TypeOperationDeclaree;
  using namespace service_imanuel;
  static const TDeclarationService d{
      .Nom = u"TServiceIManuel",
      .Interface = IServiceIManuel::IID,
      .Table = &Manuels,
      .Operations =
          {{.Methode = u"Creer",
            .Genre = Creation,
            .ParametresHorsChamps = {u"ACleActivation"},
            .Avant = &RefuserAutreProfesseurALaCreation,
            .Apres = &CreerCleDuProfesseur},
           {.Methode = u"ModifierTitre", .Genre = Modification},
           {.Methode = u"ModifierInfos", .Genre = Modification, .Remplacer = &ModifierInfos},
           {.Methode = u"ModifierEtat", .Genre = Modification, .Remplacer = &ModifierEtat},
           {.Methode = u"Supprimer", .Genre = Suppression, .Avant = &SupprimerRelations},
           {.Methode = u"GererStructureElevesTableau",
            .Genre = Modification,
            .Tableau = true,
            .SansResultat = true,
            .JournaliserEchecs = true,
            .Remplacer = &GererStructureElevesElement},
           {.Methode = u"GererCleActivation",
            .Genre = Modification,
            .Remplacer = &GererCleActivation}},
      .Liens = {{.Methode = u"Creer",
                 .Parametre = u"ANumeroProfesseur",
                 .Table = &Professeurs,
                 .Controle = TypeControleLien::Existant},
                {.Methode = u"GererStructureEleves",
                 .Parametre = u"ANumeroIManuel",
                 .Table = &Manuels}},
      .LiensGenre = {{u"GererStructureEleves", u"ANumeroRessource", u"AGenreRessource",
                      &InfoType<TypeGenreRessource>},
                     {u"GererStructureElevesTableau", u"ANumeroRessource", u"AGenreRessource",
                      &InfoType<TypeGenreRessource>},
                     {u"GererCleActivation", u"ANumeroProprietaire", u"AGenreProprietaire",
                      &InfoType<TypeGenreProprietaireIManuel>}},
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        return IPtr<IInterface>(Nouveau<TMethodesIManuel>(b));
      },
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceIManuel);

}  // namespace tessaron
