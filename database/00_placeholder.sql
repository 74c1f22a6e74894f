CREATE TABLE nUsuarios (IdUsuario {ENTERO}, NombreUsuario {TEXTO(50)}, Categoria {TEXTO(50)}, NivelUsuario {ENTERO}, ClaveAcceso {TEXTO(255)}, PRIMARY KEY (IdUsuario));
CREATE TABLE nUsuariosModulos (IdModulo {ENTERO}, MuestraGuardar {ENTERO}, MuestraEditar {ENTERO}, MuestraEliminar {ENTERO}, MuestraImprimir {ENTERO}, PRIMARY KEY (IdModulo));
CREATE TABLE nUsuariosPermisos (IdUsuario {ENTERO}, IdModulo {ENTERO}, Guardar {ENTERO}, Editar {ENTERO}, Eliminar {ENTERO}, Imprimir {ENTERO}, Ver {ENTERO});
